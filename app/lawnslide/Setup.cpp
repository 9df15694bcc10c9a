#include "app/lawnslide/Setup.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/files/AtomicFile.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Localizator.h"

namespace App {

std::filesystem::path FindAssets(const Options& options) {
  std::vector<std::filesystem::path> candidates;
  if (!options.assetsDir.empty()) candidates.emplace_back(options.assetsDir);
  if (const char* env = std::getenv("LAWNSLIDE_ASSETS_DIR"); env && *env) candidates.emplace_back(env);
  candidates.emplace_back(std::filesystem::path(LAWNSLIDE_SOURCE_DIR) / "assets");
  candidates.emplace_back("assets");
  for (const auto& dir : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(dir, error)) return dir;
  }
  throw std::runtime_error("cannot find the game's assets folder (try --assets DIR)");
}

void SetUpWorld(Engine::World& world, const Options& options) {
  std::filesystem::path data = options.dataDir.empty() ? Engine::DefaultDataDirectory() : std::filesystem::path(options.dataDir);
  std::filesystem::create_directories(data);
  world.App().dataPath = data.string();
  world.App().version = LAWNSLIDE_VERSION;
  world.App().screenWidth = options.width;
  world.App().screenHeight = options.height;
  world.Assets().SetRoot(FindAssets(options));
  if (!options.language.empty()) Kestrova::Localizator::ForceLanguageForRun(Kestrova::LanguageFromOption(options.language));
  if (options.localServices) Game::Scripts::Tools::UseLocalServices(world.Service<Utilities::SettingsStore>());
}

void CollectFrame(Engine::World& world, Engine::RenderFrame& frame) {
  frame = Engine::RenderFrame{};
  frame.frame = world.GetTime().frameCount;
  frame.screenWidth = world.App().screenWidth;
  frame.screenHeight = world.App().screenHeight;
}

void ShutDown(Engine::World& world) {
  world.SetFocus(false);
  world.NotifyQuit();
}

}  // namespace App
