#pragma once
// The devices registered with the ad networks as test devices (they get test ads). The list is the
// publisher's configuration: the setting "sdk_test_devices", identifiers separated by commas —
// each the upper-case MD5 hex digest of a device identifier, as the ad networks print them.
#include <string>
#include <vector>

namespace Kestrova {

class KestrovaTestDevices {
 public:
  static constexpr const char* Setting = "sdk_test_devices";

  static std::vector<std::string> AdmobTestDevices();
  // The ad-network form of a device identifier: upper-case MD5 hex.
  static std::string TestDeviceId(const std::string& deviceIdentifier);
  // Whether this device identifier is in the list (letter case and leading zeros aside).
  static bool IsTestDevice(const std::string& deviceIdentifier);
};

}  // namespace Kestrova
