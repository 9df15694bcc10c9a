#pragma once
// What the encrypted store mixes into its key names and values, read once per world from the
// settings (save_secret, save_key, save_iv; docs/settings.md). Changing any of them makes values
// stored before unreadable. Never logged.
#include <string>

#include "game/save/storage/StoreCipher.h"

namespace Engine {
class World;
}

namespace CoreScripts::Saves {

struct StoreSecrets {
  explicit StoreSecrets(Engine::World& world);

  std::string SecretKey;
  DesBlock Key;
  DesBlock InitializationVector;
  std::string DeviceIdentifier;

  static StoreSecrets& Current();
};

}  // namespace CoreScripts::Saves
