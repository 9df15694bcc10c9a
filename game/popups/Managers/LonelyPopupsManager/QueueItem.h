#pragma once
// One waiting request of the lonely-popup queue.
#include <functional>
#include <string>

#include "game/popups/Helpers/PopupTemplate.h"

namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager {

template <class T>
struct QueueItem {
  const Helpers::PopupTemplate* Prefab = nullptr;  // looked up when requested; null when none was found
  float Delay = 0;                                 // seconds of game time once the item is chosen
  std::function<bool()> ConditionForOpening;       // may be chosen only while true; empty: always
  std::function<void(T*)> OnStartOpenCallback;     // on the new popup, before it shows
  std::string ClassName;                           // the requested class, for error reports
};

}  // namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager
