/*
 * Passes on the engine's device identifier, asking for it on each call.
 */
#include "game/save/storage/DeviceIdentifier.h"

#include "engine/device/SystemInfo.h"

namespace CoreScripts::Saves {

std::string DeviceUniqueIdentifier() { return Engine::SystemInfo::deviceUniqueIdentifier(); }

}  // namespace CoreScripts::Saves
