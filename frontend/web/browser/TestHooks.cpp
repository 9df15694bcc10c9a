#include "frontend/web/TestHooks.h"

#include <emscripten.h>

#include "engine/core/World.h"
#include "frontend/web/TestSnapshot.h"

namespace {

// clang-format off
EM_JS(void, PublishTestSnapshot, (const char* json), {
  window.lawnslideTest.latest = UTF8ToString(json);
});

// Screen pixels (origin bottom left, the canvas's drawing buffer) to the page's CSS pixels.
EM_JS(void, InstallTestHooksJs, (const char* selector), {
  const canvasSelector = UTF8ToString(selector);
  window.lawnslideTest = {
    latest: "null",
    snapshot: function() {
      Module["_lawnslide_test_snapshot"]();
      const shot = JSON.parse(window.lawnslideTest.latest);
      const canvas = document.querySelector(canvasSelector);
      if (!shot || !canvas || !shot.screen.width || !shot.screen.height) return shot;
      const box = canvas.getBoundingClientRect();
      const sx = box.width / shot.screen.width, sy = box.height / shot.screen.height;
      for (const b of shot.buttons) {
        b.page = {left: box.left + b.x * sx, top: box.top + (shot.screen.height - b.y - b.height) * sy,
                  width: b.width * sx, height: b.height * sy};
      }
      return shot;
    }
  };
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_test_snapshot() {
  Engine::World* world = Engine::World::CurrentOrNull();
  std::string json =
      world ? Frontend::TestSnapshot(*world).dump(-1, ' ', false, Engine::Json::error_handler_t::replace) : "null";
  PublishTestSnapshot(json.c_str());
}

namespace Frontend {

void InstallTestHooks(const std::string& canvasSelector) { InstallTestHooksJs(canvasSelector.c_str()); }

}  // namespace Frontend
