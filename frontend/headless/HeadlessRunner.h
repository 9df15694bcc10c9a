#pragma once
// HeadlessRunner: runs a World without a window — frames as fast as the machine goes on a hand-
// driven clock advanced by a fixed step, no sleeping — for tests, autoplay and screenshots.
// Each frame it can capture the render snapshot (world and UI) and hand it to a callback; a
// screenshot rasterises the world as it is now into a PNG.
#include <atomic>
#include <filesystem>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderFrame.h"
#include "frontend/headless/SoftwareRasterizer.h"
#include "frontend/host/VideoFrontEnd.h"

namespace Engine {
class World;
}

namespace Frontend {

struct HeadlessRunDef {
  double frameSeconds = 1.0 / 30.0;
  bool captureFrames = false;  // build LastFrame() and call the frame callback after every frame
};

class HeadlessRunner final : public IVideoFrontEnd {
 public:
  // The world must read its time from clock.
  HeadlessRunner(Engine::World& world, Engine::ManualClock& clock, HeadlessRunDef def = {});

  // One frame: the clock moves on by frameSeconds, the world runs its frame, the snapshot is taken.
  void Step();
  // Runs until `frames` frames have run (0: no limit), the world asks to quit, *stopFlag turns
  // true, or stop() holds before a frame. Returns how many frames ran. With neither a limit nor a
  // predicate nor a flag it runs until the world quits.
  int Run(int frames, const std::function<bool()>& stop = {});
  // Whether pred() held within maxFrames frames (checked before each frame and after the last).
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);

  void SetStopFlag(const std::atomic<bool>* flag) { stopFlag = flag; }
  void SetFrameCallback(std::function<void(const Engine::RenderFrame&)> callback) { onFrame = std::move(callback); }
  void SetCapture(bool on) { def.captureFrames = on; }

  int FramesRun() const { return framesRun; }
  const Engine::RenderFrame& LastFrame() const { return last; }

  // The snapshot of the world as it is now: world part and UI.
  Engine::RenderFrame Collect() const;
  // The world as it is now in pixels (the screen's size unless given).
  Engine::RgbaImage Screenshot(int width = 0, int height = 0);
  // Writes Screenshot() as PNG (atomically); throws std::runtime_error naming the file.
  void SaveScreenshot(const std::filesystem::path& path, int width, int height);

  // The front end's side of the shared frame loop: nothing to poll, the snapshot taken after.
  void BeginFrame(Engine::World&) override {}
  void EndFrame(Engine::World&) override;
  bool CloseRequested() const override { return false; }
  void SaveScreenshot(const std::filesystem::path& path) override { SaveScreenshot(path, 0, 0); }

 private:
  Engine::World& world;
  Engine::ManualClock& clock;
  HeadlessRunDef def;
  const std::atomic<bool>* stopFlag = nullptr;
  std::function<void(const Engine::RenderFrame&)> onFrame;
  Engine::RenderFrame last;
  SoftwareRasterizer rasterizer;
  int framesRun = 0;
};

}  // namespace Frontend
