// lawnslide-server: the local stand-in for the publisher's web endpoints.
#include <CLI/CLI.hpp>
#include <algorithm>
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
#include "tools/cli/CommandLine.h"
#include "tools/cli/GameData.h"

namespace {

// The game's settings files and LAWNSLIDE_* variables, so both sides agree on the access key.
Utilities::SettingsStore GameSettings(const std::filesystem::path& assets) {
  Utilities::SettingsStore settings;
  std::error_code error;
  // The error_code overload keeps an unreadable path from throwing. Without a settings folder no
  // file is loaded, and lookups in main that find nothing use the defaults passed to them.
  if (!assets.empty() && std::filesystem::is_directory(assets / "settings", error))
    settings.LoadFolder(assets / "settings");
  return settings;
}

// The server runs on the settings' built-in defaults when no data folder is found, but a folder
// the user named must be there.
std::filesystem::path FindAssets(const std::filesystem::path& named) {
  Engine::DataFolderSearch search = Tools::Cli::GameDataSearch(named);
  try {
    return Engine::FindDataFolder(search);
  } catch (const std::runtime_error&) {
    // A folder counts as asked for when --assets gave one or when one of the search's environment
    // variables is set. A variable set to an empty text counts too, since getenv returns null only
    // for an unset one.
    bool asked = !named.empty() || std::any_of(search.environment.begin(), search.environment.end(),
                                               [](const std::string& name) { return std::getenv(name.c_str()); });
    if (asked) throw;
    // The empty path tells GameSettings to load no files.
    return {};
  }
}

}  // namespace

int main(int argc, char** argv) {
  LocalServices::ServerConfig config;
  // Made before the command line is read, because both the help text and the server options are
  // built from the modules.
  auto modules = LocalServices::MakeServerModules();
  std::filesystem::path named;

  CLI::App app{
      "lawnslide-server — answers the publisher's web endpoints on this machine, for\n"
      "`lawnslide --local-services` and for tests.\nEndpoint groups: " +
          LocalServices::ModuleNames(modules),
      "lawnslide-server"};
  Tools::Cli::AddVersion(app);
  app.add_option("--assets", named,
                 "folder whose settings/*.json hold the game's settings (default: $LAWNSLIDE_ASSETS, else the "
                 "installed game's data)");
  LocalServices::AddServerOptions(app, config, modules);
  if (auto exitCode = Tools::Cli::Parse(app, argc, argv)) return *exitCode;

  std::filesystem::path assets;
  try {
    assets = FindAssets(named);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lawnslide-server: %s\n", e.what());
    return Tools::Cli::UsageError;
  }
  Utilities::SettingsStore settings = GameSettings(assets);
  config.currencyAccessKey = settings.GetString(Game::Scripts::Tools::CurrencyAccessKeySetting,
                                                Game::Scripts::Tools::DefaultCurrencyAccessKey);
  std::filesystem::path tokenFile = settings.GetString(Content::Sdk::TokenFileSetting, Content::Sdk::DefaultTokenFile);
  // A relative token file is looked up below the data folder. When that folder is the empty path,
  // the joined path is just tokenFile and so relative to the working directory.
  config.analyticsApiKey = Platform::Analytics::ConfiguredAnalyticsApiKey(
      settings, tokenFile.is_relative() ? assets / tokenFile : tokenFile);

  // The modules move into the server, so the names printed below come from server.Modules() and
  // not from the local variable.
  LocalServices::LocalServer server(config, std::move(modules));
  if (!server.Bind()) {
    std::fprintf(stderr, "lawnslide-server: cannot listen on %s:%d (address in use or not available)\n",
                 config.host.c_str(), config.port);
    return 1;
  }
  std::printf("lawnslide-server listening on http://%s:%d (%s)\n", config.host.c_str(), server.Port(),
              LocalServices::ModuleNames(server.Modules()).c_str());
  // A piped stdout is usually block-buffered; without the flush, a program waiting for this line
  // might not get it while the server runs.
  std::fflush(stdout);
  server.Run();
  return 0;
}
