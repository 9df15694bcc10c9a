/*
 * Checks which publisher and analytics addresses a settings store yields after the local or page
 * services are applied to it. Each case starts from a fresh store, so no override carries over.
 * Analytics is read with an empty default, so an address that was never set would fail the
 * comparison.
 */
#include <gtest/gtest.h>

#include "app/lawnslide/LocalServices.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "platform/analytics/AnalyticsClientSettings.h"

namespace App {
namespace {

TEST(LocalServices, OverridesThePublisherAndAnalyticsAddresses) {
  Utilities::SettingsStore settings;
  // Set first to show that UseLocalServices wins even over an override already in place.
  settings.SetOverride(Game::Scripts::Tools::ServerUrlSetting, "https://api.example.test//");
  UseLocalServices(settings);
  EXPECT_EQ(Game::Scripts::Tools::PublisherServerUrl(settings), "http://127.0.0.1:8765");
  EXPECT_EQ(settings.GetString(Kestrova::Analytics::AnalyticsUrlSetting, ""), "http://127.0.0.1:8765/2/httpapi");
}

TEST(LocalServices, ThePageOriginAnswersWhatNoSettingNames) {
  Utilities::SettingsStore settings;
  UsePageServices(settings, "http://192.168.1.20:8765");
  EXPECT_EQ(Game::Scripts::Tools::PublisherServerUrl(settings), "http://192.168.1.20:8765");
  EXPECT_EQ(settings.GetString(Kestrova::Analytics::AnalyticsUrlSetting, ""), "http://192.168.1.20:8765/2/httpapi");

  // The two addresses are decided separately: the analytics one named here stays, while the
  // publisher one, which is not named, still comes from the page.
  Utilities::SettingsStore configured;
  configured.SetOverride(Kestrova::Analytics::AnalyticsUrlSetting, "https://collect.example.test/2/httpapi");
  UsePageServices(configured, "http://127.0.0.1:8765");
  EXPECT_EQ(configured.GetString(Kestrova::Analytics::AnalyticsUrlSetting, ""),
            "https://collect.example.test/2/httpapi");
  EXPECT_EQ(Game::Scripts::Tools::PublisherServerUrl(configured), "http://127.0.0.1:8765");

  Utilities::SettingsStore desktop;  // no page: the shipped defaults stay
  UsePageServices(desktop, "");
  EXPECT_EQ(Game::Scripts::Tools::PublisherServerUrl(desktop), Game::Scripts::Tools::DefaultServerUrl);
}

}  // namespace
}  // namespace App
