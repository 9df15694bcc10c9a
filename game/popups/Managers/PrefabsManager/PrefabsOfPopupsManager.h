#pragma once
// PrefabsOfPopupsManager: the templates known so far, in the order they became known (preloaded
// or loaded on first use; one may appear twice), over the registry asset that says which template
// belongs to which popup class.
#include <vector>

#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"
#include "game/popups/Managers/PrefabsManager/IPrefabsManager.h"

namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager {

class PrefabsOfPopupsManager final : public IPrefabsManager {
 public:
  // The asset may be null (none among the resources): then only added templates are known.
  explicit PrefabsOfPopupsManager(const Helpers::ListOfPopupsAtTheResources* listOfPopupsAtTheResources);

  void AddPrefab(const PopupTemplate* popup) override;
  void AddRangePrefabs(const std::vector<const PopupTemplate*>& popups) override;
  // Known templates first; then the first registry entry whose TypeFullName is T's full name
  // (exact, case-sensitive), loaded at once. An entry naming no popup template, or a template of
  // another class, is logged as an error and gives null; it is not registered.
  const PopupTemplate* GetPrefabOf(const PopupClass& type) override;

  // The known templates that are still loaded, in order.
  std::vector<const PopupTemplate*> Prefabs() const;

 private:
  std::vector<Engine::Ref<const PopupTemplate>> prefabs;
  Engine::Ref<const Helpers::ListOfPopupsAtTheResources> listOfPopupsAtTheResources;
};

}  // namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager
