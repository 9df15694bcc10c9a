#pragma once
// Device information of the current world: a stable per-device identifier and the system's
// language setting as a raw locale string.
//
// The identifier is derived from /etc/machine-id (hashed with the game's own key, so the raw
// machine id never leaves this class); without a usable machine id a random one is generated once
// and kept in the data folder ("device-id"), in memory only while no data folder is set.
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class World;

class DeviceInfo {
 public:
  explicit DeviceInfo(World& world) : world(world) {}

  const std::string& DeviceUniqueIdentifier();
  // The override when set, else LC_ALL, LC_MESSAGES or LANG (the first one set), else "".
  std::string SystemLocale() const;
  void SetLocaleOverride(std::optional<std::string> locale) { localeOverride = std::move(locale); }

  // Where the machine id is read from (tests point it elsewhere).
  void SetMachineIdFile(std::filesystem::path file);

 private:
  World& world;
  std::filesystem::path machineIdFile = "/etc/machine-id";
  std::optional<std::string> identifier;
  std::optional<std::string> localeOverride;
};

// 32 lower-case hex digits from a machine id: HMAC-SHA-256 keyed by the machine id over the game's
// name, as machine-id(5) asks of applications. Empty when the text is not a machine id.
std::string AppSpecificIdFromMachineId(const std::string& machineIdText);

// The identifier kept in dataDir/device-id, creating it when missing or damaged; with an empty
// dataDir a fresh one that lives only in memory.
std::string StoredDeviceId(const std::filesystem::path& dataDir);

// Static facade on the current world.
class SystemInfo {
 public:
  static std::string deviceUniqueIdentifier();
  static std::string systemLanguage();  // raw locale, e.g. "ru_RU.UTF-8"
  static void SetSystemLanguageOverride(std::optional<std::string> locale);
};

}  // namespace Engine
