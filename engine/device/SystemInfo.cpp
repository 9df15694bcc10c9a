/*
 * Works out an identifier that stays the same on one device, and passes on the system's locale.
 * The machine id is tried first and hashed; when it is missing, unreadable or unusable, a random
 * id takes over, kept in the data folder where that is possible. DeviceInfo caches whichever one
 * it got, so the files are consulted on the first request only, until SetMachineIdFile clears the
 * cache. SystemInfo forwards to the DeviceInfo of the current world.
 */
#include "engine/device/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Digest.h"
#include "engine/device/UserLocale.h"
#include "engine/files/AtomicFile.h"

namespace Engine {
namespace {

constexpr std::size_t kIdDigits = 32;
// Goes in as the HMAC message, with the machine id as the key; a different text here would change
// the id of every device that derives it this way.
constexpr const char* kAppKey = "lawnslide";
constexpr const char* kIdFileName = "device-id";

std::string Trimmed(const std::string& text) {
  // On all-blank text begin reaches the end while end reaches the start, so the comparison below
  // is what prevents a reversed range.
  auto begin = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  auto end = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  return begin < end ? std::string(begin, end) : std::string();
}

bool IsHexId(const std::string& text) {
  return text.size() == kIdDigits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

std::string RandomId() {
  std::random_device device;
  std::string bytes(kIdDigits / 2, '\0');
  for (auto& b : bytes) b = static_cast<char>(device() & 0xFF);
  return Crypto::LowerHex(bytes);
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& file) {
  try {
    return ReadWholeFile(file);
  } catch (const std::exception& e) {
    Log::Warning("Device id: {}", e.what());
    return std::nullopt;
  }
}

}  // namespace

std::string AppSpecificIdFromMachineId(const std::string& machineIdText) {
  std::string id = Trimmed(machineIdText);
  // An all-zero or "uninitialized" id names no particular machine.
  if (!IsHexId(id) || id.find_first_not_of('0') == std::string::npos) return "";
  // The HMAC is 32 bytes long; its first 16 become 32 hex digits, the same form RandomId gives.
  return Crypto::LowerHex(Crypto::HmacSha256(id, kAppKey).substr(0, kIdDigits / 2));
}

std::string StoredDeviceId(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return RandomId();
  std::filesystem::path file = dataDir / kIdFileName;
  std::optional<std::string> stored;
  try {
    // A kept id takes 33 bytes with its newline. A file over 4096 bytes raises FileReadError, so
    // it is left alone rather than replaced as damaged.
    stored = ReadWholeFile(file, 4096);
  } catch (const FileReadError& e) {
    // The stored saves are keyed by this id: a new one written over it would hide them for good.
    Log::Warning("Device id: {}; an id for this run only is used and the file is left as it is", e.what());
    return RandomId();
  }
  if (stored) {
    std::string id = Trimmed(*stored);
    if (IsHexId(id)) return id;
    Log::Warning("Device id file {} is damaged; a new id replaces it", file.string());
  }
  std::string id = RandomId();
  try {
    std::filesystem::create_directories(dataDir);
    WriteFileAtomically(file, id + "\n");
  } catch (const std::exception& e) {
    Log::Warning("Device id cannot be kept ({}); it lasts for this run only", e.what());
  }
  return id;
}

const std::string& DeviceInfo::DeviceUniqueIdentifier() {
  if (!identifier) {
    std::string fromMachine;
    if (auto text = ReadIfPresent(machineIdFile)) fromMachine = AppSpecificIdFromMachineId(*text);
    identifier = !fromMachine.empty() ? fromMachine : StoredDeviceId(world.App().dataPath);
  }
  return *identifier;
}

void DeviceInfo::SetMachineIdFile(std::filesystem::path file) {
  machineIdFile = std::move(file);
  // The cached id may come from the old file; without the reset the new one would never be read.
  identifier.reset();
}

std::string DeviceInfo::SystemLocale() const {
  if (localeOverride) return *localeOverride;
  return UserLocale(LocaleUse::Messages);
}

std::string SystemInfo::deviceUniqueIdentifier() {
  return World::Current().Service<DeviceInfo>().DeviceUniqueIdentifier();
}
std::string SystemInfo::systemLanguage() { return World::Current().Service<DeviceInfo>().SystemLocale(); }
void SystemInfo::SetSystemLanguageOverride(std::optional<std::string> locale) {
  World::Current().Service<DeviceInfo>().SetLocaleOverride(std::move(locale));
}

}  // namespace Engine
