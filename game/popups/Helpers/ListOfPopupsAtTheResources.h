#pragma once
// The popup registry asset, "ListOfPopups" among the built-in resources (its entries are content).
#include <vector>

#include "engine/core/Resources.h"
#include "game/popups/Helpers/PopupLocation.h"

namespace PopupSystemAsset::Core::Scripts::Helpers {

class ListOfPopupsAtTheResources final : public Engine::ScriptableObject {
 public:
  static constexpr const char* ResourceName = "ListOfPopups";

  std::vector<PopupLocation> popups;
};

}  // namespace PopupSystemAsset::Core::Scripts::Helpers
