#pragma once
// The SDL video front end of the shared frame loop: the window, its input and the drawing of
// each frame's snapshot. F12 writes a screenshot named by date and time into the data folder and
// says so on screen for a moment.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderFrame.h"
#include "frontend/host/VideoFrontEnd.h"
#include "frontend/sdl/SdlWindow.h"

namespace Engine {
class World;
}

namespace Frontend {

class SdlInput;

// Whether SDL can find a display (DISPLAY, WAYLAND_DISPLAY or an SDL_VIDEODRIVER of one's own).
bool DisplayAvailable();
inline constexpr const char* kNoDisplayMessage =
    "no display found (set DISPLAY, or use --headless with --autoplay N or --frames N)";

struct SdlFrontEndDef {
  WindowDef window;                   // width or height 0: fit the display
  std::filesystem::path screenshots;  // where F12 writes
  // The notice shown after an F12 screenshot, given the file name (the game translates it).
  std::function<std::string(const std::string& fileName)> screenshotNotice;
};

class SdlFrontEnd final : public IVideoFrontEnd {
 public:
  // Throws std::runtime_error(kNoDisplayMessage) without a display.
  SdlFrontEnd(Engine::World& world, SdlFrontEndDef def);
  ~SdlFrontEnd() override;

  void BeginFrame(Engine::World& world) override;
  void EndFrame(Engine::World& world) override;
  bool Presented() const override { return presented; }
  // SDL's event queue, waited on without spinning.
  void WaitForInput(double seconds) override;
  bool CloseRequested() const override { return closeRequested; }
  void SaveScreenshot(const std::filesystem::path& path) override;

  SdlWindow& Window() { return *window; }
  SdlInput& Input() { return *input; }
  // The F12 screenshot: returns the file written.
  std::filesystem::path TakeScreenshot();

 private:
  SdlFrontEndDef def;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlInput> input;
  Engine::RenderFrame frame;
  bool closeRequested = false;
  bool presented = false;
};

// "lawnslide-2026-12-25_14-03-07.png" for that local time (with "-2", "-3" … when taken twice in
// one second).
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, std::time_t when);

}  // namespace Frontend
