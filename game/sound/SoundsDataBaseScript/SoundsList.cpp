/*
 * Keeps one sound library per world and answers lookups by name or position. Loading stores the
 * list in the per-world state and then indexes it; only OnFinishLoadingHandler also sets the flag
 * that makes lookups use it. Name lookups go through the index, the others through Current()->All.
 */
#include "game/sound/SoundsDataBaseScript/SoundsList.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace SoundAndMusicTools::SoundsDataBaseScript {

SoundsList::State& SoundsList::S() { return Engine::World::Current().Service<State>(); }

void SoundsList::Init() { OnFinishLoadingHandler(Engine::Resources::Load<SoundsList>(AssetName)); }

void SoundsList::OnFinishLoadingHandler(SoundsList* list) {
  if (!list) {
    Engine::Log::Error("Can't find {}!", AssetName);
    return;
  }
  // Must come before DictionaryBuilding, which reads the library from the state and not from its
  // argument.
  S().current = list;
  DictionaryBuilding(list);
  S().isInited = true;
}

void SoundsList::DictionaryBuilding(SoundsList*) {
  State& s = S();
  s.dictionaryAll.clear();
  SoundsList* library = s.current.Get();
  if (!library) return;
  // try_emplace keeps the first of equal names: "a", "b", "a" gives a→0 and b→1, the same
  // positions GetId's scan finds.
  for (std::size_t i = 0; i < library->All.size(); ++i) s.dictionaryAll.try_emplace(library->All[i].Name, i);
}

SoundsList* SoundsList::FastInit() {
  SoundsList* list = Engine::Resources::Load<SoundsList>(AssetName);
  if (!list) {
    Engine::Log::Error("Can't find {}!", AssetName);
    return nullptr;
  }
  S().current = list;
  DictionaryBuilding(list);
  return list;
}

SoundsList* SoundsList::Current() {
  State& s = S();
  // FastInit leaves the flag false, so after it alone this still returns the placeholder.
  if (s.isInited && s.current) return s.current.Get();
  return DummyInit();
}

SoundsList* SoundsList::DummyInit() {
  State& s = S();
  // The item stays outside the placeholder's All, so there GetId("fake") is -1 and Get(0) is null.
  if (!s.dummy) {
    s.dummy = std::make_unique<SoundsList>();
    s.dummySoundItem = std::make_unique<SoundItem>(SoundItem{
        FakeName, Engine::Ref<Engine::AudioClip>(Engine::Resources::Load<Engine::AudioClip>(FakeName)), false});
  }
  return s.dummy.get();
}

const SoundItem* SoundsList::Get(const std::string& name) {
  State& s = S();
  if (!s.isInited) return s.dummySoundItem.get();
  auto it = s.dictionaryAll.find(name);
  if (it == s.dictionaryAll.end() || !s.current) return nullptr;
  // Points into All itself: resizing All can invalidate the pointer, and changing its order or
  // names calls for a new DictionaryBuilding.
  return &s.current->All[it->second];
}

const SoundItem* SoundsList::Get(int id) {
  const std::vector<SoundItem>& all = Current()->All;
  if (id < 0 || static_cast<std::size_t>(id) >= all.size()) return nullptr;
  return &all[static_cast<std::size_t>(id)];
}

int SoundsList::GetId(const std::string& name) {
  const std::vector<SoundItem>& all = Current()->All;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].Name == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> SoundsList::AllNames() {
  std::vector<std::string> names;
  for (const SoundItem& item : Current()->All) names.push_back(item.Name);
  return names;
}

bool SoundsList::IsInited() { return S().isInited; }

}  // namespace SoundAndMusicTools::SoundsDataBaseScript
