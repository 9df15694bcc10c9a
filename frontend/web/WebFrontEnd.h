#pragma once
// The browser's video front end of the shared frame loop: a WebGL 2 canvas that draws each frame's
// snapshot with the same triangles as the desktop window, text set in the bundled DejaVu fonts,
// and the page's pointer, key, focus and resize events fed to the world's input. The canvas keeps
// its picture, so a frame that would show the same (ScreenChange.h) is not drawn at all.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/host/FrameLoop.h"
#include "frontend/host/VideoFrontEnd.h"

namespace Engine {
class World;
}

namespace Frontend {

struct WebFrontEndDef {
  std::string canvasSelector = "#game";
  float aspect = 9.0f / 16.0f;  // width / height of the letterboxed field
  // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are looked for in the page's file system.
  std::vector<std::filesystem::path> fontDirs = {"/assets/fonts", "/fonts"};
};

class WebFrontEnd final : public IVideoFrontEnd {
 public:
  // Throws std::runtime_error when the canvas is missing or gives no WebGL 2 context.
  WebFrontEnd(Engine::World& world, WebFrontEndDef def);
  ~WebFrontEnd() override;
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

  void BeginFrame(Engine::World& world) override;
  void EndFrame(Engine::World& world) override;
  bool Presented() const override;
  bool CloseRequested() const override { return false; }  // a page is closed by the browser, not asked
  void SaveScreenshot(const std::filesystem::path& path) override;

 private:
  struct State;  // the browser-only parts (GL objects, listeners)
  std::unique_ptr<State> state;
};

// Hands the frame loop to the browser (one Step per animation frame) and returns; `done` runs
// once if the world asks to quit. Never returns into a blocking loop. The world and the front
// end the loop steps must outlive it.
void RunInBrowser(std::unique_ptr<FrameLoop> loop, std::function<void()> done);

}  // namespace Frontend
