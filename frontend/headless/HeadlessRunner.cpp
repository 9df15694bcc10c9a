#include "frontend/headless/HeadlessRunner.h"

#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiCollector.h"

namespace Frontend {

HeadlessRunner::HeadlessRunner(Engine::World& w, Engine::ManualClock& c, HeadlessRunDef runDef)
    : world(w), clock(c), def(runDef) {}

void HeadlessRunner::Step() {
  clock.Advance(def.frameSeconds);
  world.Frame();
  ++framesRun;
  if (!def.captureFrames) return;
  last = Collect();
  if (onFrame) onFrame(last);
}

int HeadlessRunner::Run(int frames, const std::function<bool()>& stop) {
  int ran = 0;
  while ((frames <= 0 || ran < frames) && !world.QuitRequested()) {
    if (stopFlag && stopFlag->load()) break;
    if (stop && stop()) break;
    Step();
    ++ran;
  }
  return ran;
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    if (world.QuitRequested() || (stopFlag && stopFlag->load())) return false;
    Step();
  }
  return pred();
}

Engine::RenderFrame HeadlessRunner::Collect() const {
  Engine::RenderFrame frame;
  Engine::CollectRenderFrame(world, frame);
  Engine::UI::UiCollector::Collect(world, frame);
  return frame;
}

Engine::RgbaImage HeadlessRunner::Screenshot(int width, int height) {
  return rasterizer.Draw(Collect(), width, height);
}

void HeadlessRunner::SaveScreenshot(const std::filesystem::path& path, int width, int height) {
  Engine::WritePngFile(path, Screenshot(width, height));
}

}  // namespace Frontend
