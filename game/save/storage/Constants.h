#pragma once
// Key names of the encrypted store. Only PrefsSaveKey is read or written; the others are kept
// reserved so that no other value takes their names.
namespace CoreScripts::Saves {

struct Constants {
  static constexpr const char* PrefsSaveKey = "Data";
  static constexpr const char* IosPrefixKey = "KESTROVA_CLOUD_";
  static constexpr const char* AndroidCloudSave = "GPG_Data";
  static constexpr const char* IsTrafficInfoSentKey = "TrafficWasSent";
};

}  // namespace CoreScripts::Saves
