/*
 * Opens the window and its input, then serves the frame loop: BeginFrame drains the events and
 * tells the world the viewport size, EndFrame collects a snapshot of the world and shows it. The
 * snapshot is kept between frames because a screenshot draws it again. An F12 press arrives while
 * BeginFrame polls, so it pictures the frame collected last, not the one about to be built.
 */
#include "frontend/sdl/SdlFrontEnd.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frontend/host/FrameLoop.h"
#include "frontend/sdl/SdlInput.h"
#include "frontend/sdl/WindowFit.h"

namespace Frontend {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

WindowDef Fitted(WindowDef def) {
  // Both sizes must be given: 400 by 0 loses its 400 and is fitted like 0 by 0.
  if (def.width > 0 && def.height > 0) return def;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  WindowSize size = FitWindow(usable.w, usable.h, 960, def.aspect);
  def.width = size.width;
  def.height = size.height;
  return def;
}

}  // namespace

bool DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  std::filesystem::path path = folder / (std::string("lawnslide-") + stamp + ".png");
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / (std::string("lawnslide-") + stamp + "-" + std::to_string(n) + ".png");
  return path;
}

SdlFrontEnd::SdlFrontEnd(Engine::World& world, SdlFrontEndDef frontEndDef) : def(std::move(frontEndDef)) {
  if (!DisplayAvailable()) throw std::runtime_error(kNoDisplayMessage);
  // The fonts are read and tried while SDL's video starts, which they would otherwise follow.
  auto fonts = TextCache::ChooseAhead(TextCache::FontDirs());
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(kNoDisplayMessage);
  // Needs SDL's video running, as Fitted asks the display for its usable area.
  WindowDef windowDef = Fitted(def.window);
  windowDef.fonts = std::move(fonts);
  window = std::make_unique<SdlWindow>(windowDef);
  input = std::make_unique<SdlInput>(world, *window,
                                     InputActions{[this] { TakeScreenshot(); }, [this] { closeRequested = true; }});
}

// Defined here, where SdlInput is a complete type, which unique_ptr needs to delete it. Members
// are destroyed in reverse order, so the input goes before the window it refers to.
SdlFrontEnd::~SdlFrontEnd() = default;

void SdlFrontEnd::BeginFrame(Engine::World& world) {
  input->Poll();
  // Read after polling, which may have handled a resize.
  SDL_Rect vp = window->Viewport();
  world.App().screenWidth = vp.w;
  world.App().screenHeight = vp.h;
}

void SdlFrontEnd::EndFrame(Engine::World& world) {
  CollectFrame(world, frame);
  presented = window->Show(frame);
}

void SdlFrontEnd::WaitForInput(double seconds) {
  // Peeks without taking the event: the next frame's Poll handles it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0 + 0.5));
}

void SdlFrontEnd::SaveScreenshot(const std::filesystem::path& path) {
  window->Draw(frame, false);  // what was presented is gone: draw it again, without the notice
  window->SaveScreenshot(path);
  window->Invalidate();  // the back buffer now holds the picture without the notice
}

std::filesystem::path SdlFrontEnd::TakeScreenshot() {
  std::filesystem::path path = ScreenshotPath(def.screenshots, std::time(nullptr));
  try {
    std::filesystem::create_directories(def.screenshots);
    SaveScreenshot(path);
  } catch (const std::exception& e) {
    // A failed save costs only the picture: the error is logged and the caller gets an empty path.
    Engine::Log::Error("Screenshot not saved: {}", e.what());
    return {};
  }
  Engine::Log::Info("Screenshot saved to {}", path.string());
  std::string name = path.filename().string();
  window->ShowNotice(def.screenshotNotice ? def.screenshotNotice(name) : name);
  return path;
}

}  // namespace Frontend
