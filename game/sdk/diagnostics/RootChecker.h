#pragma once
// Device-integrity probes. Nothing in the game acts on them; they are diagnostics for the SDK's
// test screen.
#include <filesystem>

namespace Kestrova {

class RootChecker {
 public:
  // The native root check's answer (false when there is no native side).
  static bool IsRootedDevice();
  // Whether any of the well-known jailbreak files of the other mobile platform exists, under root.
  static bool IsJailBroken(const std::filesystem::path& root = "/");
};

}  // namespace Kestrova
