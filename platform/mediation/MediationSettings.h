#pragma once
// How the desktop mediation stand-in behaves, from the settings (so tests and the SDK test screen
// can bring about every event):
//   ads_fill_rate   0..1, default 1     share of requests that get an ad; the rest fail "NO_FILL"
//   ads_load_ms     default 1500         real time from a request to its answer
//   ads_init_ms     default 500          real time from start-up to "initialised"
//   ads_expiry_s    default 3600         real time a loaded ad stays valid; 0: it never expires
//   ads_offline     default false        every request fails "NETWORK_ERROR" (no connection)
// Values outside their range are clamped.
namespace Utilities {
class SettingsStore;
}

namespace Platform::Mediation {

inline constexpr const char* FillRateSetting = "ads_fill_rate";
inline constexpr const char* LoadMsSetting = "ads_load_ms";
inline constexpr const char* InitMsSetting = "ads_init_ms";
inline constexpr const char* ExpirySetting = "ads_expiry_s";
inline constexpr const char* OfflineSetting = "ads_offline";

struct MediationSettings {
  double fillRate = 1.0;
  double loadSeconds = 1.5;
  double initSeconds = 0.5;
  double expirySeconds = 3600;  // 0: never
  bool offline = false;

  static MediationSettings Read(Utilities::SettingsStore& settings);
};

}  // namespace Platform::Mediation
