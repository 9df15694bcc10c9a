#include <gtest/gtest.h>

#include "app/lawnslide/LocalServices.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "platform/analytics/AnalyticsClientSettings.h"

namespace App {
namespace {

TEST(LocalServices, OverridesThePublisherAndAnalyticsAddresses) {
  Utilities::SettingsStore settings;
  settings.SetOverride(Game::Scripts::Tools::ServerUrlSetting, "https://api.example.test//");
  UseLocalServices(settings);
  EXPECT_EQ(Game::Scripts::Tools::PublisherServerUrl(settings), "http://127.0.0.1:8765");
  EXPECT_EQ(settings.GetString(Kestrova::Analytics::AnalyticsUrlSetting, ""), "http://127.0.0.1:8765/2/httpapi");
}

}  // namespace
}  // namespace App
