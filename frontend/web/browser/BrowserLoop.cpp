#include <emscripten.h>
#include <emscripten/html5.h>

#include <exception>

#include "engine/core/Log.h"
#include "frontend/web/WebFrontEnd.h"

namespace Frontend {
namespace {

struct Running {
  std::unique_ptr<FrameLoop> loop;
  std::function<void()> done;
  double lastStep = -1;  // performance.now() of the last frame stepped
};

Running* running = nullptr;

// The last 600 frames' own time in milliseconds (input, the world's frame, drawing), for the
// page's tests and anyone measuring: Module.lawnslideStepTimes.
// clang-format off
EM_JS(void, lawnslide_note_step, (double milliseconds), {
  var times = Module.lawnslideStepTimes = Module.lawnslideStepTimes || [];
  times.push(milliseconds);
  if (times.length > 600) times.shift();
});
// clang-format on

void Finish() {
  emscripten_cancel_main_loop();
  std::function<void()> done = std::move(running->done);
  delete running;
  running = nullptr;
  if (done) done();
}

// With a rate below the display's, animation frames that come too soon are skipped (a little
// early counts, so 60 on a 60 Hz display never drops one to jitter).
bool TooSoon(double now, int fps) {
  if (fps <= 0 || running->lastStep < 0) return false;
  return now - running->lastStep < 1000.0 / fps - 4.0;
}

void Tick() {
  if (!running) return;
  try {
    if (running->loop->Done()) return Finish();
    double now = emscripten_performance_now();
    if (TooSoon(now, running->loop->RealTimeFps())) return;
    running->lastStep = now;
    running->loop->Step();
    lawnslide_note_step(emscripten_performance_now() - now);
  } catch (const std::exception& e) {
    // Nothing above this frame can catch it: say so and stop rather than abort the page.
    Engine::Log::Error("The game stopped: {}", e.what());
    Finish();
  }
}

}  // namespace

void RunInBrowser(std::unique_ptr<FrameLoop> loop, std::function<void()> done) {
  if (running) {
    Engine::Log::Error("RunInBrowser called while a loop runs; the new loop is ignored");
    return;
  }
  running = new Running{std::move(loop), std::move(done)};
  // fps 0: requestAnimationFrame paces the calls; no simulated infinite loop, so this returns.
  emscripten_set_main_loop(Tick, 0, 0);
}

}  // namespace Frontend
