// The game in a page: mount the data folder, wait for what IndexedDB holds, set up the world with
// the desktop's own set-up, then hand the frame loop to the browser. Run returns at once; the
// world and the front end live as long as the page.
#include "app/lawnslide/Host.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/lawnslide/Setup.h"
#include "app/lawnslide/StartupTimes.h"
#include "content/sound/LateSounds.h"
#include "engine/core/Log.h"
#include "engine/files/browser/PersistentFolder.h"
#include "engine/input/Input.h"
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

// A start that failed says so on the page, not only in the console.
EM_JS(void, lawnslide_page_cannot_start, (const char* why), {
  if (Module.onAbort) Module.onAbort("the game cannot start: " + UTF8ToString(why));
});

// A phone or tablet: the primary pointer is a finger.
EM_JS(int, lawnslide_page_touch_first, (), {
  return (window.matchMedia && window.matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});

EM_JS(void, lawnslide_page_fetch_later, (const char* files), {
  if (Module.lawnslideFetchLater) Module.lawnslideFetchLater(JSON.parse(UTF8ToString(files)));
});
// clang-format on

// The sounds are not in the first screen's data: the page fetches them once the game shows, and
// each clip waits for its file (a sound asked for before is skipped). Names are plain file names.
// An empty list (muted, or sounds from elsewhere) still tells the page that nothing more comes.
void SoundsAfterTheFirstFrame(const Options& options, bool later) {
  std::string files = "[";
  if (later) {
    for (const std::string& name : Content::Sound::SoundFiles()) {
      if (files.size() > 1) files += ",";
      files += "[\"sounds/" + name + "\",\"" + options.soundsDir + "/" + name + "\"]";
    }
  }
  lawnslide_page_fetch_later((files + "]").c_str());
}

void Start() {
  try {
    Frontend::WebFrontEndDef frontEndDef;
    game->frontEnd = std::make_unique<Frontend::WebFrontEnd>(game->world, frontEndDef);
    // window.lawnslideTest: what the browser tests read of the running game (read only).
    Frontend::InstallTestHooks(frontEndDef.canvasSelector);
    bool later = !game->options.mute && game->options.soundsDir.empty();
    if (later) {
      game->options.soundsDir = std::string(kPackagedAssets) + "/sounds";
      Content::Sound::ExpectSoundsLater(game->world);
    }
    game->world.Service<Engine::Input>().SetTouchFirst(lawnslide_page_touch_first() != 0);
    SetUpWorld(game->world, game->options);
    StartupTimes::Mark("world");
    SoundsAfterTheFirstFrame(game->options, later);
    auto loop = std::make_unique<Frontend::FrameLoop>(game->world, *game->frontEnd, Frontend::FrameLoopDef{});
    Frontend::RunInBrowser(std::move(loop), [] {
      ShutDown(game->world);
      lawnslide_page_after_quit();
    });
  } catch (const std::exception& e) {
    // Nothing above a browser callback catches: say it where the page's console shows it.
    Engine::Log::Error("The game cannot start: {}", e.what());
    std::fprintf(stderr, "lawnslide: %s\n", e.what());
    lawnslide_page_cannot_start(e.what());
  }
}

}  // namespace

// The page wrote one of the files fetched after the first frame.
extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_late_file_arrived() {
  if (game) Content::Sound::FillArrivedSounds(game->world);
}

int Run(const Options& options) {
  if (game) return 0;
  game = new Game{options};
  if (game->options.assetsDir.empty()) game->options.assetsDir = kPackagedAssets;
  // No log file: the page's console is the log, and a file would be mirrored to IndexedDB.
  Engine::MountPersistentFolder(DataFolder(game->options), &Start);
  return 0;
}

}  // namespace App
