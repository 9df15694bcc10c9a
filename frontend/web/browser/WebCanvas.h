#pragma once
// Draws a frame's snapshot into the WebGL canvas as the desktop window draws it: the bars, the
// field's background, the meshed world's triangles, then the UI in sort order (boxes, pictures,
// text), each clipped as the snapshot says.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "frontend/mesh/SceneMesher.h"
#include "frontend/web/CanvasLayout.h"
#include "frontend/web/browser/GlBatch.h"
#include "frontend/web/browser/GlPictures.h"
#include "frontend/web/browser/GlText.h"

namespace Frontend {

class WebCanvas {
 public:
  explicit WebCanvas(const std::vector<std::filesystem::path>& fontDirs);  // needs the context current

  // Whether text can be drawn in the game's font yet.
  bool TextReady() const { return text.Ready(); }
  void Draw(const Engine::RenderFrame& frame, const CanvasLayout& layout);
  // The field's pixels as last drawn (read before the browser presents them), top row first.
  std::vector<std::uint8_t> ReadField(const CanvasLayout& layout) const;
  // The context was lost: nothing of the old one is deleted when this goes.
  void Forget() {
    batch.Forget();
    pictures.Forget();
    text.Forget();
  }

 private:
  void DrawWorld(const Engine::RenderFrame& frame);
  void DrawUiItem(const Engine::UiItem& item);
  bool DrawPicture(const Engine::UiItem& item);
  void DrawText(const Engine::UiItem& item);

  GlBatch batch;
  GlPictures pictures;
  GlText text;
  SceneMesher mesher;
  std::vector<ScreenTriangle> triangles;
  std::vector<const Engine::UiItem*> order;
  PixelRect field;
  bool textReady = false;
};

}  // namespace Frontend
