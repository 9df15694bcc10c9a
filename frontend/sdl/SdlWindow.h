#pragma once
// The game's window: SDL2 renderer with vsync, resizable, high-DPI aware, letterboxed to the
// portrait aspect of the reference resolution, with F11 fullscreen and PNG screenshots.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/render/RenderFrame.h"
#include "frontend/host/ScreenChange.h"
#include "frontend/mesh/ChangedArea.h"
#include "frontend/mesh/SceneMesher.h"
#include "frontend/sdl/TextCache.h"
#include "frontend/sdl/TextureCache.h"

namespace Frontend {

struct WindowDef {
  std::string title = "lawnslide";
  int width = 540;
  int height = 960;
  bool hidden = false;          // offscreen rendering for screenshots
  float aspect = 9.0f / 16.0f;  // width / height kept by the letterbox
  Engine::RgbaImage icon;       // the window's icon; none when empty
  std::function<void()> shown;  // called once the window is on screen, cleared (start-up timing)
  // The text's fonts, if chosen ahead (TextCache::ChooseAhead); else chosen when the window opens.
  std::shared_future<std::shared_ptr<TextCache::Chosen>> fonts;
};

class SdlWindow {
 public:
  explicit SdlWindow(const WindowDef& def);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The letterboxed game area in drawable pixels.
  SDL_Rect Viewport() const { return viewport; }
  // Window coordinates (events) → game-area pixels, origin top-left.
  Engine::Vector2 ToGamePixels(int windowX, int windowY) const;
  void UpdateViewport();
  void ToggleFullscreen();
  bool IsFullscreen() const;

  void SetIcon(const Engine::RgbaImage& icon);
  // withNotice: the short notice (ShowNotice) on top while it lasts.
  void Draw(const Engine::RenderFrame& frame, bool withNotice = true);
  // A line of text at the bottom of the game area for `seconds` of wall time.
  void ShowNotice(std::string text, double seconds = 2.5);
  void Present();
  // Draws and presents the frame if the screen would change (ScreenChange.h, a new window size, a
  // notice come or gone, the window uncovered); true when it did. Where the driver keeps the back
  // buffer after a present (checked once), a small change (ChangedArea.h: the swipe hint's hand, a
  // turning flower bed) is drawn again only where it is.
  bool Show(const Engine::RenderFrame& frame);
  // What is on screen must be drawn again (the window was uncovered or its contents lost).
  void Invalidate() { change.Invalidate(); }
  // Writes the last drawn game area as PNG; throws std::runtime_error on failure.
  void SaveScreenshot(const std::filesystem::path& path);

  SDL_Window* Handle() const { return window; }

 private:
  // Within `area` of the game area only (clipped, nothing cleared), or all of it when null; the
  // world as last meshed.
  void DrawArea(const Engine::RenderFrame& frame, bool withNotice, const SDL_Rect* area);
  // The clip rectangle, within the area being drawn.
  void Clip(const SDL_Rect* rect);
  void PresentCheckingBackBuffer();
  void MeshWorld(const Engine::RenderFrame& frame);  // the world's triangles for the draws that follow
  void DrawWorld(const SDL_Rect* area);
  void DrawUi(const Engine::RenderFrame& frame);
  void DrawUiItem(const Engine::UiItem& item);
  bool DrawPicture(const Engine::UiItem& item, SDL_Color tint);
  void DrawNotice();
  bool NoticeShowing() const;

  WindowDef def;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Rect viewport{0, 0, 0, 0};
  SceneMesher mesher;
  std::vector<ScreenTriangle> triangles;
  std::vector<SDL_Vertex> vertices;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<TextureCache> pictures;
  std::string notice;
  Uint64 noticeUntil = 0;        // SDL ticks
  bool refreshWaitHeld = false;  // vsync off until the first frame is presented
  ScreenChange change;           // against the frame last shown
  bool noticeShown = false;      // in the frame last shown
  SDL_Point shownSize{0, 0};     // the drawable size of the frame last shown
  ChangedArea changed;
  enum class BackBuffer { Unknown, Kept, Lost } backKept = BackBuffer::Unknown;
  std::optional<SDL_Rect> areaClip;  // while drawing part of the game area
};

}  // namespace Frontend
