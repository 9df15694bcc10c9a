#include "frontend/web/TestHooks.h"

#include <emscripten.h>

#include "engine/core/World.h"
#include "frontend/web/TestSnapshot.h"

namespace {

// clang-format off
EM_JS(void, PublishTestSnapshot, (const char* json), {
  window.lawnslideTest.latest = UTF8ToString(json);
});

// Screen pixels (the field's, origin bottom left) to the page's CSS pixels. The field sits centred
// in the canvas's backing store (frontend/host/Letterbox.h), which the canvas box stretches.
EM_JS(void, InstallTestHooksJs, (const char* selector), {
  const canvasSelector = UTF8ToString(selector);
  window.lawnslideTest = {
    latest: "null",
    snapshot: function() {
      Module["_lawnslide_test_snapshot"]();
      const shot = JSON.parse(window.lawnslideTest.latest);
      const canvas = document.querySelector(canvasSelector);
      if (!shot || !canvas || !canvas.width || !canvas.height) return shot;
      const box = canvas.getBoundingClientRect();
      const sx = box.width / canvas.width, sy = box.height / canvas.height;
      const left = Math.floor((canvas.width - shot.screen.width) / 2);
      const top = Math.floor((canvas.height - shot.screen.height) / 2);
      for (const b of shot.buttons) {
        b.page = {left: box.left + (left + b.x) * sx, top: box.top + (top + shot.screen.height - b.y - b.height) * sy,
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
