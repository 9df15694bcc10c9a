#pragma once
// One entry of the popup registry: which template belongs to which popup class.
#include <cstdint>
#include <string>

namespace PopupSystemAsset::Core::Scripts::Helpers {

struct PopupLocation {
  std::string TypeFullName;    // namespace-qualified, dotted class name ("WinPopup")
  std::string Name;            // resource name of the template
  std::int32_t Priority = -1;  // preload order, smallest first; negative: loaded on first use
};

}  // namespace PopupSystemAsset::Core::Scripts::Helpers
