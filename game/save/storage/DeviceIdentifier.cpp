#include "game/save/storage/DeviceIdentifier.h"

#include <fstream>

namespace CoreScripts::Saves {

std::string DeviceUniqueIdentifier() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) return id;
  }
  return "unknown-device";
}

}  // namespace CoreScripts::Saves
