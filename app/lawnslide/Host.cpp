/*
 * Runs the desktop game in one of two loops; both set up the world, run frames, read the autoplay
 * exit code and then shut the world down. RunWindowed polls input, advances the world, collects
 * what is to be drawn into one RenderFrame and presents it. RunHeadless leaves the loop to
 * HeadlessRunner and hands it a pacing callback. SIGINT and SIGTERM only set a flag shared with
 * both loops, so a stopped run can still shut down in order.
 */
#include "app/lawnslide/Host.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/lawnslide/Setup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/sdl/SdlInput.h"
#include "frontend/sdl/SdlWindow.h"

namespace App {
namespace {

// Atomic because the signal handler writes it while the loop reads it; the handler does nothing
// else, as little is allowed inside one.
std::atomic<bool> stopSignal{false};
void OnSignal(int) { stopSignal = true; }

void InstallSignalHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

// Waits out the rest of a frame at the world's target rate (vsync already paces at 60).
void Pace(Uint64 frameStart, int targetFps) {
  if (targetFps <= 0) return;
  double budget = 1.0 / targetFps;
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
  // At 60 frames per second the budget is 16.7 ms; after 10 ms of work the delay is 6 ms, because
  // the cast drops the fraction. A frame over its budget is not delayed.
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
}

}  // namespace

int RunWindowed(const Options& options) {
  InstallSignalHandlers();
  bool screenshotRun = !options.screenshot.empty();
  Engine::SteadyClock steady;
  Engine::ManualClock manual;  // screenshots are taken on a fixed 30 fps clock, so they repeat
  // The clocks are declared before the world that runs on one of them, so they outlive it.
  Engine::World world(screenshotRun ? static_cast<Engine::IClock&>(manual) : steady);
  SetUpWorld(world, options);
  Frontend::SdlWindow window({"lawnslide", options.width, options.height, screenshotRun});
  bool quit = false;
  Frontend::SdlInput input(world, window,
                           {[&] {
                              auto path = std::filesystem::path(world.App().dataPath) / "screenshots" /
                                          ("lawnslide-" + std::to_string(SDL_GetTicks64()) + ".png");
                              window.SaveScreenshot(path);
                              Engine::Log::Info("Screenshot saved to {}", path.string());
                            },
                            [&] { quit = true; }});
  Engine::RenderFrame frame;
  int frames = 0;
  // A screenshot needs at least one frame, so --frames 0 becomes 1 there; otherwise 0 means no
  // limit.
  int limit = screenshotRun ? std::max(options.frames, 1) : options.frames;
  while (!quit && !stopSignal && !world.QuitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    input.Poll();
    SDL_Rect vp = window.Viewport();
    // Set before the frame runs, so the game works with the size it is about to be drawn at.
    world.App().screenWidth = vp.w;
    world.App().screenHeight = vp.h;
    if (screenshotRun) manual.Advance(1.0 / 30.0);
    world.Frame();
    CollectFrame(world, frame);
    window.Draw(frame);
    window.Present();
    if (limit > 0 && ++frames >= limit) break;
    if (!screenshotRun) Pace(start, Engine::Application::targetFrameRate() > 0 ? world.App().targetFrameRate : 60);
  }
  if (screenshotRun) {
    window.Draw(frame);
    window.SaveScreenshot(options.screenshot);
    std::printf("screenshot: %s\n", options.screenshot.c_str());
  }
  int code = AutoplayExitCode(world);
  ShutDown(world);
  return code;
}

int RunHeadless(const Options& options) {
  InstallSignalHandlers();
  Engine::ManualClock clock;
  Engine::World world(clock);
  SetUpWorld(world, options);
  Frontend::HeadlessRunner runner(world, clock);
  runner.SetStopFlag(&stopSignal);
  bool screenshotRun = !options.screenshot.empty();
  // With a sound device the frames keep to real time, so what is heard is what a player would hear.
  bool realTime = !dynamic_cast<Engine::NullAudioBackend*>(&world.Service<Engine::AudioSystem>().Backend());
  auto start = std::chrono::steady_clock::now();
  auto pace = [&] {
    // The deadline counts from the start and not from the last frame, so small delays do not add
    // up: frame 90 is due three seconds after the start.
    if (realTime) std::this_thread::sleep_until(start + std::chrono::duration<double>(runner.FramesRun() / 30.0));
    return false;
  };
  runner.Run(screenshotRun ? std::max(options.frames, 1) : options.frames, pace);
  if (screenshotRun) {
    // Drawn by the software rasteriser: no window or display needed.
    runner.SaveScreenshot(options.screenshot);
    std::printf("screenshot: %s\n", options.screenshot.c_str());
  }
  int code = AutoplayExitCode(world);
  ShutDown(world);
  return code;
}

}  // namespace App
