/*
 * Keeps a factory per path and builds each asset on its first load, falling back to a text file
 * under the root when no factory is registered. The store owns what it loads and hands out raw
 * pointers. Instantiate runs a template's recipe inside the current world's build scope.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

void ResourceStore::AddTemplate(const std::string& path, const Template::Recipe& recipe) {
  // Captured by value, because the factory runs long after the arguments are gone.
  AddAsset(path, [path, recipe] {
    auto t = std::make_unique<Template>(recipe);
    auto slash = path.rfind('/');
    t->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return t;
  });
}

void ResourceStore::AddText(const std::string& path, const std::string& text) {
  AddAsset(path, [text] { return std::make_unique<TextAsset>(text); });
}

void ResourceStore::AddAsset(const std::string& path, std::function<std::unique_ptr<Object>()> factory) {
  factories[path] = std::move(factory);
  // Destroys any copy already loaded, so Refs to it read as null and raw pointers dangle; the next
  // Load uses the new factory.
  loaded.erase(path);
}

void ResourceStore::Remove(const std::string& path) {
  factories.erase(path);
  loaded.erase(path);
}

Object* ResourceStore::Load(const std::string& path) {
  if (auto it = loaded.find(path); it != loaded.end()) return it->second.get();
  std::unique_ptr<Object> object;
  if (auto it = factories.find(path); it != factories.end())
    object = it->second();
  else
    object = ReadTextFile(path);
  // A miss is not remembered, so a later call looks again.
  if (!object) return nullptr;
  if (object->GetName().empty()) {
    auto slash = path.rfind('/');
    object->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  Object* raw = object.get();
  loaded[path] = std::move(object);
  return raw;
}

std::unique_ptr<Object> ResourceStore::ReadTextFile(const std::string& path) const {
  // Without a root there are no files to read, and any path containing two dots in a row is
  // refused.
  if (root.empty() || path.find("..") != std::string::npos) return nullptr;
  // The first match wins, so levels.txt hides levels.json; the empty entry serves paths that
  // already carry an extension.
  for (const char* extension : {".txt", ".json", ".csv", ".bytes", ""}) {
    std::filesystem::path file = root / (path + extension);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_unique<TextAsset>(text.str());
  }
  return nullptr;
}

bool ResourceRequest::Step() {
  if (++frames < 1) return false;
  // A missing asset still completes the request, with Asset() returning null.
  asset = Ref<Object>(World::Current().Assets().Load(path));
  Finish();
  return true;
}

Object* Resources::LoadObject(const std::string& path) { return World::Current().Assets().Load(path); }

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
  auto request = std::make_shared<ResourceRequest>(path);
  World::Current().Track(request);
  return request;
}

GameObject* Instantiate(const Template* original, GameObject* parent) {
  if (!original) throw std::invalid_argument("The template to clone is null");
  World& world = World::Current();
  world.BeginBuild();
  GameObject* root = nullptr;
  try {
    root = original->Build(parent);
  } catch (...) {
    // BeginBuild and EndBuild must stay paired even when the recipe throws.
    world.EndBuild();
    throw;
  }
  if (root) root->SetName(original->GetName() + "(Clone)");
  world.EndBuild();
  return root;
}

}  // namespace Engine
