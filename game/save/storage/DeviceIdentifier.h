#pragma once
// The stable per-device identifier mixed into the encrypted store's key names.
#include <string>

namespace CoreScripts::Saves {

// The machine's id (/etc/machine-id, else /var/lib/dbus/machine-id). The one place to switch to
// the engine's device information once it offers an identifier.
std::string DeviceUniqueIdentifier();

}  // namespace CoreScripts::Saves
