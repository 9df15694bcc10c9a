// The game in a page: mount the data folder, wait for what IndexedDB holds, set up the world with
// the desktop's own set-up, then hand the frame loop to the browser. Run returns at once; the
// world and the front end live as long as the page.
#include "app/lawnslide/Host.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "app/lawnslide/Setup.h"
#include "app/lawnslide/StartupTimes.h"
#include "engine/core/Log.h"
#include "engine/files/browser/PersistentFolder.h"
#include "frontend/host/FrameLoop.h"
#include "frontend/web/TestHooks.h"
#include "frontend/web/WebFrontEnd.h"

namespace App {
namespace {

// Where the page's packaged data (levels, settings, translations, sounds, fonts) is preloaded.
constexpr const char* kPackagedAssets = "/assets";

struct Game {
  Options options;
  Engine::SteadyClock clock;
  Engine::World world{clock};
  std::unique_ptr<Frontend::WebFrontEnd> frontEnd;
};

Game* game = nullptr;

// clang-format off
EM_JS(void, lawnslide_page_after_quit, (), {
  if (Module.onQuit) Module.onQuit();
});
// clang-format on

void Start() {
  try {
    Frontend::WebFrontEndDef frontEndDef;
    game->frontEnd = std::make_unique<Frontend::WebFrontEnd>(game->world, frontEndDef);
    // window.lawnslideTest: what the browser tests read of the running game (read only).
    Frontend::InstallTestHooks(frontEndDef.canvasSelector);
    SetUpWorld(game->world, game->options);
    StartupTimes::Mark("world");
    auto loop = std::make_unique<Frontend::FrameLoop>(game->world, *game->frontEnd, Frontend::FrameLoopDef{});
    Frontend::RunInBrowser(std::move(loop), [] {
      ShutDown(game->world);
      lawnslide_page_after_quit();
    });
  } catch (const std::exception& e) {
    // Nothing above a browser callback catches: say it where the page's console shows it.
    Engine::Log::Error("The game cannot start: {}", e.what());
    std::fprintf(stderr, "lawnslide: %s\n", e.what());
  }
}

}  // namespace

int Run(const Options& options) {
  if (game) return 0;
  game = new Game{options};
  if (game->options.assetsDir.empty()) game->options.assetsDir = kPackagedAssets;
  // No log file: the page's console is the log, and a file would be mirrored to IndexedDB.
  Engine::MountPersistentFolder(DataFolder(game->options), &Start);
  return 0;
}

}  // namespace App
