#pragma once
// The token configuration as a settings asset: the JSON text of ad unit ids, analytics keys and
// the publisher SDK token (see TokenInformation for its form). The asset is loaded by name from
// the built-in resources the first time it is needed; without one an empty asset stands in, and
// every token then reads "", which keeps the features that need tokens switched off.
//
// The text is configuration with keys in it: it is never written to the log.
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace Kestrova::IDChecker {

class KestrovaIDSettings : public Engine::ScriptableObject {
 public:
  static constexpr const char* AssetName = "KestrovaIDSettings";
  static constexpr const char* AssetFolder = "Kestrova/Ads/Resources";
  static constexpr const char* AssetExtension = ".asset";

  std::string JsonString;
  bool logging = false;

  bool Logging() const { return logging; }
  void SetLogging(bool value) { logging = value; }

  // The loaded asset, or the empty stand-in ("KestrovaIDSettings CreateNewInstance").
  static KestrovaIDSettings* Instance();
  // Forgets the loaded asset so the next Instance() loads it again.
  static void ResetInstance();

  void SetJSON(const std::string& json) { JsonString = json; }
  // Editor operations: nothing to do on the device.
  void Clear() {}
  void SettingsChanged() {}
  void DirtyEditor() {}
};

}  // namespace Kestrova::IDChecker
