/*
 * Sets a server address through a settings override and checks that the address handed out has
 * lost its trailing slashes, both of them here.
 */
#include <gtest/gtest.h>

#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"

namespace Game::Scripts::Tools {
namespace {

TEST(PublisherServer, ConfiguredAddressWithoutTrailingSlash) {
  Utilities::SettingsStore settings;
  settings.SetOverride(ServerUrlSetting, "https://api.example.test//");
  EXPECT_EQ(PublisherServerUrl(settings), "https://api.example.test");
}

}  // namespace
}  // namespace Game::Scripts::Tools
