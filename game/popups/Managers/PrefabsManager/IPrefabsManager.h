#pragma once
// The popup template registry: templates known so far, and finding the one of a popup class.
#include <vector>

#include "game/popups/Helpers/PopupClass.h"
#include "game/popups/Helpers/PopupTemplate.h"

namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager {

using Helpers::PopupClass;
using Helpers::PopupTemplate;

class IPrefabsManager {
 public:
  virtual ~IPrefabsManager() = default;
  virtual void AddPrefab(const PopupTemplate* popup) = 0;
  virtual void AddRangePrefabs(const std::vector<const PopupTemplate*>& popups) = 0;
  // The template of exactly class T, loading it at once if the registry asset names one; or null.
  template <Helpers::PopupClassType T>
  const PopupTemplate* GetPrefab() {
    return GetPrefabOf(PopupClass::Of<T>());
  }
  virtual const PopupTemplate* GetPrefabOf(const PopupClass& type) = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager
