#include <gtest/gtest.h>

#include "game/analytics/AnalyticsSettings.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"

namespace Game::Scripts::Tools {
namespace {

TEST(PublisherServer, ConfiguredAddressWithoutTrailingSlashAndLocalServicesOverride) {
  Utilities::SettingsStore settings;
  settings.SetOverride(ServerUrlSetting, "https://api.example.test//");
  EXPECT_EQ(PublisherServerUrl(settings), "https://api.example.test");
  UseLocalServices(settings);
  EXPECT_EQ(PublisherServerUrl(settings), "http://127.0.0.1:8765");
  EXPECT_EQ(settings.GetString(Kestrova::Analytics::AnalyticsUrlSetting, ""), "http://127.0.0.1:8765/2/httpapi");
}

}  // namespace
}  // namespace Game::Scripts::Tools
