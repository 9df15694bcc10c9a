/*
 * Times the stages of start-up against one steady-clock origin and opens the start-up gate after
 * the first frame. Start must run before any Mark, and SetPrinting before the first Mark that
 * should show. MarkingFirstFrame wraps a front end so that the end of its first frame reports
 * itself.
 */
#include "app/lawnslide/StartupTimes.h"

#include <chrono>
#include <cstdio>

#include "engine/core/StartupGate.h"

namespace App::StartupTimes {
namespace {

std::chrono::steady_clock::time_point start;
bool printing = false;
bool firstFrameSeen = false;

// Forwards each call to the front end it owns.
class FirstFrameMark final : public Frontend::IVideoFrontEnd {
 public:
  explicit FirstFrameMark(std::unique_ptr<IVideoFrontEnd> inner) : inner(std::move(inner)) {}
  void BeginFrame(Engine::World& world) override { inner->BeginFrame(world); }
  void EndFrame(Engine::World& world) override {
    inner->EndFrame(world);
    // After the inner EndFrame, so the time includes showing the frame.
    MarkFirstFrame();
  }
  bool CloseRequested() const override { return inner->CloseRequested(); }
  void SaveScreenshot(const std::filesystem::path& path) override { inner->SaveScreenshot(path); }

 private:
  std::unique_ptr<IVideoFrontEnd> inner;
};

double Milliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Start() { start = std::chrono::steady_clock::now(); }

void SetPrinting(bool print) { printing = print; }

void Mark(const char* stage) {
  if (!printing) return;
  auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::printf("startup %s %.1f ms (clock %lld)\n", stage, Milliseconds(), static_cast<long long>(wall.count()));
  // Flushed line by line, so a program reading through a pipe gets each stage as it happens.
  std::fflush(stdout);
}

void MarkFirstFrame() {
  if (firstFrameSeen) return;
  firstFrameSeen = true;
  Mark("first-frame");
  // Outside the printing check in Mark: the gate must open in runs that print nothing too.
  Engine::StartupGate::Release();
}

std::unique_ptr<Frontend::IVideoFrontEnd> MarkingFirstFrame(std::unique_ptr<Frontend::IVideoFrontEnd> frontEnd) {
  return std::make_unique<FirstFrameMark>(std::move(frontEnd));
}

}  // namespace App::StartupTimes
