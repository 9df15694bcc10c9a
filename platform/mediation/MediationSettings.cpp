/*
 * Reads the ad settings into a plain struct, turning milliseconds into seconds and forcing numbers
 * into range.
 */
#include "platform/mediation/MediationSettings.h"

#include <algorithm>

#include "game/foundation/settings/Settings.h"

namespace Platform::Mediation {

MediationSettings MediationSettings::Read(Utilities::SettingsStore& settings) {
  MediationSettings read;
  read.fillRate = std::clamp(settings.GetDouble(FillRateSetting, read.fillRate), 0.0, 1.0);
  // 1500 gives 1.5 seconds; a negative setting gives 0, so no wait.
  read.loadSeconds = std::max<double>(0, static_cast<double>(settings.GetInt(LoadMsSetting, 1500))) / 1000.0;
  read.initSeconds = std::max<double>(0, static_cast<double>(settings.GetInt(InitMsSetting, 500))) / 1000.0;
  // A negative value becomes 0, which means no expiry.
  read.expirySeconds = std::max(0.0, settings.GetDouble(ExpirySetting, read.expirySeconds));
  read.offline = settings.GetBool(OfflineSetting, read.offline);
  return read;
}

}  // namespace Platform::Mediation
