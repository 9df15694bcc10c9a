#include "app/lawnslide/Host.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/lawnslide/Setup.h"
#include "app/lawnslide/StartupTimes.h"
#include "content/AppIcon.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/StartupGate.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/host/FrameLoop.h"
#include "frontend/sdl/SdlFrontEnd.h"
#include "game/localisation/Localizator.h"

namespace App {
namespace {

std::atomic<bool> stopSignal{false};
void OnSignal(int) { stopSignal = true; }

void InstallSignalHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

std::unique_ptr<Frontend::IVideoFrontEnd> MakeFrontEnd(Engine::World& world, Engine::ManualClock& clock,
                                                       const Options& options) {
  if (options.headless) return std::make_unique<Frontend::HeadlessRunner>(world, clock);
  bool screenshotRun = !options.screenshot.empty();
  Frontend::SdlFrontEndDef def;
  // A screenshot run keeps the reference size, so its pictures repeat on any display.
  std::optional<int> width = options.width, height = options.height;
  if (width && !height) height = *width * 16 / 9;
  if (height && !width) width = *height * 9 / 16;
  def.window = {"lawnslide",
                width.value_or(screenshotRun ? 540 : 0),
                height.value_or(screenshotRun ? 960 : 0),
                screenshotRun,
                9.0f / 16.0f,
                Content::DrawAppIcon(64),
                [] { StartupTimes::Mark("window"); }};
  def.screenshots = DataFolder(options) / "screenshots";
  def.screenshotNotice = [](const std::string& name) {
    return Kestrova::Localizator::Translate("screenshot_saved") + ": " + name;
  };
  return std::make_unique<Frontend::SdlFrontEnd>(world, std::move(def));
}

// How fast the frames go by the wall clock: a window at the game's rate (vsync paces at 60
// anyway); headless as fast as it can, unless a sound device listens — then at 30 fps, so what is
// heard is what a player would hear.
std::function<int()> RealTimeRate(Engine::World& world, const Options& options) {
  if (!options.screenshot.empty()) return {};
  if (!options.headless)
    return [] { return Engine::Application::targetFrameRate() > 0 ? Engine::Application::targetFrameRate() : 60; };
  bool silent = dynamic_cast<Engine::NullAudioBackend*>(&world.Service<Engine::AudioSystem>().Backend()) != nullptr;
  if (silent) return {};
  return [] { return 30; };
}

}  // namespace

int Run(const Options& options) {
  if (!options.headless && !Frontend::DisplayAvailable()) throw std::runtime_error(Frontend::kNoDisplayMessage);
  InstallSignalHandlers();
  std::unique_ptr<Engine::LogFile> logFile = OpenLogFile(options);
  bool screenshotRun = !options.screenshot.empty();
  bool handClock = options.headless || screenshotRun;
  Engine::SteadyClock steady;
  Engine::ManualClock manual;
  Engine::World world(handClock ? static_cast<Engine::IClock&>(manual) : steady);
  // Background threads open their libraries once the first frame is shown (StartupGate.h).
  if (!options.headless) Engine::StartupGate::Hold();
  // The window first, so the player sees it while the world is set up.
  std::unique_ptr<Frontend::IVideoFrontEnd> frontEnd = MakeFrontEnd(world, manual, options);
  SetUpWorld(world, options);
  StartupTimes::Mark("world");
  frontEnd = StartupTimes::MarkingFirstFrame(std::move(frontEnd));
  Frontend::FrameLoopDef loop{.frames = screenshotRun ? std::max(options.frames, 1) : options.frames,
                              .manualClock = handClock ? &manual : nullptr,
                              .stopFlag = &stopSignal};
  loop.realTimeFps = RealTimeRate(world, options);
  Frontend::FrameLoop(world, *frontEnd, std::move(loop)).Run();
  Engine::StartupGate::Release();  // a run that ended before its first frame holds nothing back
  if (screenshotRun) {
    frontEnd->SaveScreenshot(options.screenshot);
    std::printf("screenshot: %s\n", options.screenshot.c_str());
  }
  int code = AutoplayExitCode(world);
  // The player sees and hears the game go at once; what is left to do (saving, the last analytics
  // upload, which may wait for the network) happens after, out of sight.
  world.Service<Engine::AudioSystem>().Backend().SetMasterVolume(0.0f);
  frontEnd.reset();
  ShutDown(world);
  return code;
}

}  // namespace App
