/*
 * Turns one frame's snapshot into batched GL quads and triangles. Draw fixes the field rectangle
 * and the readiness of the text for the whole frame, then sends the world's triangles and after
 * them the UI items, which the helpers add to the same batch. Each helper selects a texture before
 * adding vertices, with 0 for plain colour. ReadField copies pixels back from the framebuffer, so
 * it needs the layout that was last drawn.
 */
#include "frontend/web/browser/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace Frontend {
using namespace Engine;

WebCanvas::WebCanvas(const std::vector<std::filesystem::path>& fontDirs) : text(fontDirs) {}

void WebCanvas::Draw(const RenderFrame& frame, const CanvasLayout& layout) {
  field = layout.viewport;
  textReady = text.Ready();
  batch.Begin(layout.canvasWidth, layout.canvasHeight, field,
              frame.hasCamera ? frame.camera.background : Color::Black());
  DrawWorld(frame);
  // The pointers lead into frame.ui, so they hold good only during this call; the vector is a
  // member just to keep its storage between frames.
  order.clear();
  for (const UiItem& item : frame.ui) order.push_back(&item);
  // A stable sort keeps items of equal sortOrder in snapshot order, which decides who covers whom:
  // orders 2, 0, 2 draw as the 0, the first 2, then the second 2.
  std::stable_sort(order.begin(), order.end(),
                   [](const UiItem* a, const UiItem* b) { return a->sortOrder < b->sortOrder; });
  for (const UiItem* item : order) DrawUiItem(*item);
  batch.Flush();
  text.EndFrame();
  pictures.EndFrame();
}

void WebCanvas::DrawWorld(const RenderFrame& frame) {
  mesher.Build(frame, Rect(0, 0, static_cast<float>(field.width), static_cast<float>(field.height)), triangles);
  batch.Use(0);
  std::vector<GlVertex>& out = batch.Vertices();
  out.reserve(out.size() + triangles.size() * 3);
  for (const ScreenTriangle& tri : triangles) {
    const Color& c = tri.v[0].color;  // flat shaded: one colour a triangle
    GlVertex corner{0, 0, 0, 0, {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}};
    for (const ScreenVertex& v : tri.v) {
      corner.x = v.x;
      corner.y = v.y;
      out.push_back(corner);
    }
  }
}

void WebCanvas::DrawUiItem(const UiItem& item) {
  // Set for each item, before any early return, so that one item's clip never carries over to the
  // next.
  batch.Clip(item.clipped ? &item.clipRect : nullptr);
  if (ColorByte(item.color.a) == 0) return;
  // A picture without a usable texture falls through to the plain box below, in the item's colour.
  if (item.kind == UiItem::Kind::Image && item.texture && DrawPicture(item)) return;
  if (item.kind == UiItem::Kind::Text) return DrawText(item);
  batch.Use(0);
  Rect r = item.screenRect;
  // The fill cuts from the right: a 200 wide box at 0.25 is drawn 50 wide.
  r.width *= std::clamp(item.fillAmount, 0.0f, 1.0f);
  batch.Quad(r, Rect(0, 0, 1, 1), item.color);
}

// Returns false when there is no texture, so the caller can draw a box instead. The fill narrows
// the quad and its uv alike, which crops the picture rather than squeezing it: a full uv at fill
// 0.5 becomes x 0, y 1, width 0.5, height -1.
bool WebCanvas::DrawPicture(const UiItem& item) {
  GLuint texture = pictures.Get(*item.texture);
  if (!texture) return false;
  float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
  batch.Use(texture);
  // The texture's v runs up from the picture's bottom, as uv does; the screen's y runs down.
  Rect uv(item.uv.x, item.uv.yMax(), item.uv.width * fill, -item.uv.height);
  Rect r = item.screenRect;
  r.width *= fill;
  batch.Quad(r, uv, item.color);
  return true;
}

void WebCanvas::DrawText(const UiItem& item) {
  if (!textReady) return;  // drawn in another font it would stay so in the cache
  // The alignment is read as a cell of a three by three grid, row by row: 5 gives column 2 and row
  // 1, the right edge at middle height. Below, column times a half scales the spare width, so text
  // 40 wide in a box of 100 starts at 0, 30 or 60.
  int column = static_cast<int>(item.align) % 3, row = static_cast<int>(item.align) / 3;
  const GlText::Entry* entry = text.Get(item.text, item.fontSize, item.bold, static_cast<int>(item.screenRect.width),
                                        static_cast<int>(item.screenRect.height), column);
  if (!entry) return;
  float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
  // On whole pixels, so the glyphs stay as sharp as they were drawn.
  float x = std::round(item.screenRect.x + (item.screenRect.width - w) * 0.5f * static_cast<float>(column));
  float y = std::round(item.screenRect.y + (item.screenRect.height - h) * 0.5f * static_cast<float>(row));
  batch.Use(entry->texture);
  batch.Quad(Rect(x, y, w, h), Rect(0, 0, 1, 1), item.color);
}

std::vector<std::uint8_t> WebCanvas::ReadField(const CanvasLayout& layout) const {
  const PixelRect& f = layout.viewport;
  std::size_t row = static_cast<std::size_t>(f.width) * 4;
  std::vector<std::uint8_t> up(row * static_cast<std::size_t>(f.height)), down(up.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts y from the bottom of the canvas: with a canvas 600 high and a field 500 high
  // starting 20 from the top, reading starts at 80.
  glReadPixels(f.x, layout.canvasHeight - f.y - f.height, f.width, f.height, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  for (int y = 0; y < f.height; ++y)  // GL's rows run up from the bottom
    std::memcpy(&down[static_cast<std::size_t>(f.height - 1 - y) * row], &up[static_cast<std::size_t>(y) * row], row);
  return down;
}

}  // namespace Frontend
