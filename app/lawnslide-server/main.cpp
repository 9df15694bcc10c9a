// lawnslide-server: the local stand-in for the publisher's web endpoints.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "content/sdk/SdkContent.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/CurrencySettings.h"
#include "platform/analytics/AnalyticsApiKey.h"
#include "platform/server/LocalServer.h"
#include "platform/server/ServerCommandLine.h"
#include "platform/server/ServerModules.h"

namespace {

// The game's settings files and LAWNSLIDE_* variables, so both sides agree on the access key.
Utilities::SettingsStore GameSettings(const std::filesystem::path& assets) {
  Utilities::SettingsStore settings;
  std::error_code error;
  if (std::filesystem::is_directory(assets / "settings", error)) settings.LoadFolder(assets / "settings");
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  LocalServices::ServerConfig config;
  auto modules = LocalServices::MakeServerModules();
  const char* assetsVariable = std::getenv("LAWNSLIDE_ASSETS_DIR");
  std::filesystem::path assets = assetsVariable && *assetsVariable
                                     ? std::filesystem::path(assetsVariable)
                                     : std::filesystem::path(LAWNSLIDE_SOURCE_DIR) / "assets";

  CLI::App app{
      "lawnslide-server — answers the publisher's web endpoints on this machine, for\n"
      "`lawnslide --local-services` and for tests.\nEndpoint groups: " +
      LocalServices::ModuleNames(modules)};
  app.add_option("--assets", assets,
                 "folder whose settings/*.json hold the game's settings (default: $LAWNSLIDE_ASSETS_DIR, else the "
                 "source tree's assets)")
      ->capture_default_str();
  LocalServices::AddServerOptions(app, config, modules);
  CLI11_PARSE(app, argc, argv);

  Utilities::SettingsStore settings = GameSettings(assets);
  config.currencyAccessKey = settings.GetString(Game::Scripts::Tools::CurrencyAccessKeySetting,
                                                Game::Scripts::Tools::DefaultCurrencyAccessKey);
  std::filesystem::path tokenFile = settings.GetString(Content::Sdk::TokenFileSetting, Content::Sdk::DefaultTokenFile);
  config.analyticsApiKey = Platform::Analytics::ConfiguredAnalyticsApiKey(
      settings, tokenFile.is_relative() ? assets / tokenFile : tokenFile);

  LocalServices::LocalServer server(config, std::move(modules));
  if (!server.Bind()) {
    std::fprintf(stderr, "lawnslide-server: cannot listen on %s:%d (address in use or not available)\n",
                 config.host.c_str(), config.port);
    return 1;
  }
  std::printf("lawnslide-server listening on http://%s:%d (%s)\n", config.host.c_str(), server.Port(),
              LocalServices::ModuleNames(server.Modules()).c_str());
  std::fflush(stdout);
  server.Run();
  return 0;
}
