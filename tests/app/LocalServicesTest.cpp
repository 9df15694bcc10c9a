/*
 * Checks which server addresses and web transfer limits the game ends up with. The address tests
 * work on a bare SettingsStore and read the result back through the same lookups,
 * PublisherServerUrl and the analytics setting. UseLocalServices replaces an address that is
 * already set, while UsePageServices fills in only those that are not. The transfer test needs a
 * whole world, because BoundWebTransfers reads the world's settings and changes its WebService.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/lawnslide/LocalServices.h"
#include "engine/web/WebService.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "platform/analytics/AnalyticsClientSettings.h"
#include "tests/support/TestWorld.h"

namespace App {
namespace {

TEST(LocalServices, OverridesThePublisherAndAnalyticsAddresses) {
  Utilities::SettingsStore settings;
  // An address is already configured here, so the test shows that the local one wins over it.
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

  // Each address is decided on its own: the configured analytics address stays, while the
  // publisher address, not set here, still comes from the page.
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

TEST(LocalServices, WebTransferBoundsComeFromTheSettingsWithinReason) {
  struct Case {
    std::optional<int> total, perHost;  // none: not set
    std::size_t wantTotal, wantPerHost;
  };
  const Case cases[] = {
      {{}, {}, 8, 4},                   // the shipped bounds
      {2, 1, 2, 1},     {0, -3, 1, 1},  // a mistyped bound still lets one request through
      {99, 99, 16, 16},                 // no more than the desktop has threads for
      {3, 5, 3, 3},                     // a host never gets more than all together
  };
  for (const Case& c : cases) {
    // A new world for each case keeps one case's overrides out of the next, which matters for
    // cases that leave a bound unset.
    Testing::TestWorld t;
    auto& settings = t.world().Service<Utilities::SettingsStore>();
    if (c.total) settings.SetOverride(WebTransfersSetting, *c.total);
    if (c.perHost) settings.SetOverride(WebTransfersPerHostSetting, *c.perHost);
    // Has to come after the overrides, since it turns the settings into bounds when called. With
    // total 3 and perHost 5, the host bound is cut to the total, giving 3 and 3.
    BoundWebTransfers(t.world());
    const auto& bounds = t.world().Service<Engine::WebService>().Bounds();
    EXPECT_EQ(bounds.total, c.wantTotal) << c.total.value_or(-1);
    EXPECT_EQ(bounds.perHost, c.wantPerHost) << c.perHost.value_or(-1);
  }
}

}  // namespace
}  // namespace App
