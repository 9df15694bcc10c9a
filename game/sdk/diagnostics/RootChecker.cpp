#include "game/sdk/diagnostics/RootChecker.h"

#include <array>

#include "engine/native/NativeBridge.h"
#include "game/sdk/native/NativeContract.h"

namespace Kestrova {

namespace {

constexpr std::array<const char*, 10> kJailbreakFiles{
    "Applications/Cydia.app",
    "private/var/lib/cydia",
    "private/var/lib/apt",
    "private/var/tmp/cydia.log",
    "System/Library/LaunchDaemons/com.saurik.Cydia.Startup.plist",
    "usr/sbin/sshd",
    "usr/libexec/sftp-server",
    "Applications/FakeCarrier.app",
    "Applications/SBSettings.app",
    "Applications/WinterBoard.app",
};

}  // namespace

bool RootChecker::IsRootedDevice() {
  namespace Contract = NativeContract::RootCheck;
  return Engine::NativeBridge::CallStaticBool(Contract::Class, Contract::IsDeviceRooted);
}

bool RootChecker::IsJailBroken(const std::filesystem::path& root) {
  for (const char* file : kJailbreakFiles) {
    std::error_code error;
    if (std::filesystem::exists(root / file, error)) return true;
  }
  return false;
}

}  // namespace Kestrova
