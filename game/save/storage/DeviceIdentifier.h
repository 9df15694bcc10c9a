#pragma once
// The stable per-device identifier mixed into the encrypted store's key names.
#include <string>

namespace CoreScripts::Saves {

// The engine's device identifier of the current world.
std::string DeviceUniqueIdentifier();

}  // namespace CoreScripts::Saves
