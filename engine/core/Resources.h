#pragma once
// Built-in resources: object templates (named recipes), text assets and settings assets,
// loaded by path, blocking or in the background.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;

// A recipe that builds an object tree under parent and returns its root.
class Template final : public Object {
 public:
  using Recipe = std::function<GameObject*(GameObject* parent)>;
  explicit Template(Recipe recipe) : recipe(std::move(recipe)) {}
  GameObject* Build(GameObject* parent) const { return recipe(parent); }

 private:
  Recipe recipe;
};

class TextAsset final : public Object {
 public:
  explicit TextAsset(std::string text) : text(std::move(text)) {}
  const std::string& Text() const { return text; }

 private:
  std::string text;
};

// Base of settings assets: values set by content, one live instance per path.
class ScriptableObject : public Object {};

class ResourceStore {
 public:
  // Text assets are also read from files under this folder ("levels/levels" → levels/levels.txt).
  void SetRoot(std::filesystem::path folder) { root = std::move(folder); }
  const std::filesystem::path& Root() const { return root; }

  void AddTemplate(const std::string& path, const Template::Recipe& recipe);
  void AddText(const std::string& path, const std::string& text);
  // The factory runs on the first load of path; the asset then stays loaded.
  void AddAsset(const std::string& path, std::function<std::unique_ptr<Object>()> factory);
  void Remove(const std::string& path);

  Object* Load(const std::string& path);
  template <class T>
  T* Load(const std::string& path) {
    return dynamic_cast<T*>(Load(path));
  }

 private:
  std::unique_ptr<Object> ReadTextFile(const std::string& path) const;
  std::filesystem::path root;
  std::map<std::string, std::function<std::unique_ptr<Object>()>> factories;
  std::map<std::string, std::unique_ptr<Object>> loaded;
};

class ResourceRequest final : public AsyncOperation {
 public:
  explicit ResourceRequest(std::string path) : path(std::move(path)) {}
  Object* Asset() const { return asset.Get(); }
  bool Step() override;

 private:
  std::string path;
  Ref<Object> asset;
  int frames = 0;
};

// Static facade on the current world.
class Resources {
 public:
  template <class T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(LoadObject(path));
  }
  static Object* LoadObject(const std::string& path);
  // Completes on the next frame.
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
};

// Runs the template's recipe under parent inside a build scope; the root is named "<name>(Clone)".
// Throws std::invalid_argument for a null template.
GameObject* Instantiate(const Template* original, GameObject* parent = nullptr);
template <class T>
T* Instantiate(const Template* original, GameObject* parent = nullptr);

}  // namespace Engine
