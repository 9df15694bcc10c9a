/*
 * Answers template lookups from a growing list of known templates and falls back to the registry
 * asset, loading the named resource on a miss. Preloaded, registered and lazily loaded templates
 * all end up in the same list, so a class is normally loaded once. The list holds Refs, not
 * ownership, so readers must check each entry before use.
 */
#include "game/popups/Managers/PrefabsManager/PrefabsOfPopupsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager {

PrefabsOfPopupsManager::PrefabsOfPopupsManager(const Helpers::ListOfPopupsAtTheResources* list)
    : listOfPopupsAtTheResources(list) {}

// Null is ignored and duplicates are kept; lookup takes the first live match, so an earlier
// template wins over a later one of the same class.
void PrefabsOfPopupsManager::AddPrefab(const PopupTemplate* popup) {
  if (popup) prefabs.emplace_back(popup);
}

void PrefabsOfPopupsManager::AddRangePrefabs(const std::vector<const PopupTemplate*>& popups) {
  for (const PopupTemplate* popup : popups) AddPrefab(popup);
}

const PopupTemplate* PrefabsOfPopupsManager::GetPrefabOf(const PopupClass& type) {
  // An entry whose template is gone is passed over, so the class can be loaded again through the
  // registry below.
  for (const auto& known : prefabs)
    if (known && known->Class() == type) return known.Get();
  if (!listOfPopupsAtTheResources) return nullptr;
  const Helpers::PopupLocation* entry = nullptr;
  for (const Helpers::PopupLocation& location : listOfPopupsAtTheResources->popups)
    if (location.TypeFullName == type.FullName()) {
      entry = &location;
      break;
    }
  if (!entry) return nullptr;
  Engine::Object* loaded = Engine::Resources::LoadObject(entry->Name);
  if (!loaded) return nullptr;
  auto* popup = dynamic_cast<const PopupTemplate*>(loaded);
  if (!popup) {
    Engine::Log::Error("The resource {} listed for {} is not a popup template", entry->Name, type.FullName());
    return nullptr;
  }
  if (!(popup->Class() == type)) {
    Engine::Log::Error("The popup template {} is a {}, not a {}", entry->Name, popup->Class().FullName(),
                       type.FullName());
    return nullptr;
  }
  // Added only after both checks, so the next request for this class is answered by the first
  // loop.
  prefabs.emplace_back(popup);
  return popup;
}

std::vector<const PopupTemplate*> PrefabsOfPopupsManager::Prefabs() const {
  std::vector<const PopupTemplate*> live;
  for (const auto& known : prefabs)
    if (known) live.push_back(known.Get());
  return live;
}

}  // namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager
