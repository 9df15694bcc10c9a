/*
 * Fills the secrets of the encrypted store from the world's settings, each with a shipped value as
 * the fallback, and adds the device's identifier. The constructor does all the reading, so the
 * members are plain values afterwards; Current() reaches the instance that the current world holds
 * as a service.
 */
#include "game/save/storage/StoreSecrets.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "game/foundation/settings/Settings.h"
#include "game/save/storage/DeviceIdentifier.h"

namespace CoreScripts::Saves {

namespace {

// The values the game ships with; saves made with them stay readable only while they are kept.
constexpr const char* kShippedSecretKey = "tornel.quibbish";
constexpr DesBlock kShippedKey = {0x3a, 0x91, 0x5c, 0xe2, 0x07, 0xb4, 0x68, 0xdf};
constexpr DesBlock kShippedInitializationVector = {0x1f, 0x83, 0x6d, 0x2a, 0xc5, 0x49, 0xf0, 0x76};

// The shipped block goes in as a byte vector because GetBytes takes its fallback in that form; the
// result is copied back into a DesBlock.
DesBlock BlockSetting(Utilities::SettingsStore& settings, const char* key, const DesBlock& shipped) {
  std::vector<std::uint8_t> bytes = settings.GetBytes(key, std::vector<std::uint8_t>(shipped.begin(), shipped.end()));
  DesBlock block;
  std::copy_n(bytes.begin(), block.size(), block.begin());
  return block;
}

}  // namespace

StoreSecrets::StoreSecrets(Engine::World& world) {
  auto& settings = world.Service<Utilities::SettingsStore>();
  SecretKey = settings.GetString("save_secret", kShippedSecretKey);
  Key = BlockSetting(settings, "save_key", kShippedKey);
  InitializationVector = BlockSetting(settings, "save_iv", kShippedInitializationVector);
  DeviceIdentifier = DeviceUniqueIdentifier();
}

StoreSecrets& StoreSecrets::Current() { return Engine::World::Current().Service<StoreSecrets>(); }

}  // namespace CoreScripts::Saves
