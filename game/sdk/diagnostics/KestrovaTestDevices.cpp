#include "game/sdk/diagnostics/KestrovaTestDevices.h"

#include <algorithm>
#include <cctype>

#include "game/foundation/settings/Settings.h"
#include "game/save/storage/StoreCipher.h"
#include "game/sdk/IDChecker/TokenJson.h"

namespace Kestrova {

namespace {

// Upper case without leading zeros: one listed digest has 31 digits, its leading zero dropped.
std::string Canonical(std::string id) {
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
  std::size_t first = id.find_first_not_of('0');
  return first == std::string::npos ? std::string() : id.substr(first);
}

}  // namespace

std::vector<std::string> KestrovaTestDevices::AdmobTestDevices() {
  std::string text = Utilities::Settings::GetString(Setting, "");
  std::vector<std::string> devices;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    std::string id =
        IDChecker::TrimSpace(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!id.empty()) devices.push_back(id);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return devices;
}

std::string KestrovaTestDevices::TestDeviceId(const std::string& deviceIdentifier) {
  std::string hex = CoreScripts::Saves::StoreCipher::Md5Hex(deviceIdentifier);
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
  return hex;
}

bool KestrovaTestDevices::IsTestDevice(const std::string& deviceIdentifier) {
  std::string id = Canonical(TestDeviceId(deviceIdentifier));
  auto devices = AdmobTestDevices();
  return std::any_of(devices.begin(), devices.end(),
                     [&](const std::string& listed) { return Canonical(listed) == id; });
}

}  // namespace Kestrova
