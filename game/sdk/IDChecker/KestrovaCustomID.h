#pragma once
// Attribution-service keys kept beside the token configuration, as a settings asset of JSON text
// ({"Kochava": "...", "AppsFlyer": "...", ...}). Only editor tooling reads the keys; the text is
// never written to the log.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Resources.h"

namespace Kestrova::IDChecker {

class KestrovaCustomID : public Engine::ScriptableObject {
 public:
  static constexpr const char* AssetName = "KestrovaCustomID";

  std::string JsonString;

  // The loaded asset, or an empty one when the resources hold none.
  static KestrovaCustomID* Instance();
  static void ResetInstance();

  void SetJSON(const std::string& json);
  // The text parsed once into name → value text; empty for an empty or unreadable text.
  const std::map<std::string, std::string>& GetJSONDict();

  std::string kochavaKey() { return Value("Kochava"); }
  std::string facebookKey() { return Value("Facebook"); }
  std::string appsFlyerKey() { return Value("AppsFlyer"); }
  std::string appsFlyerKeyDev() { return Value("AppsFlyerDev"); }
  std::string TenjinKey() { return Value("Tenjin"); }
  std::string KochavaAndroidKey() { return Value("Kochava_Android"); }
  std::string KochavaIOSKey() { return Value("Kochava_IOS"); }
  std::string KochavaEditorKey() { return Value("Kochava_Editor"); }

 private:
  std::string Value(const std::string& key);
  std::optional<std::map<std::string, std::string>> parsed;
};

}  // namespace Kestrova::IDChecker
