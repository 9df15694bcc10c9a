#include "frontend/sdl/SdlWindow.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Texture2D.h"
#include "frontend/host/Letterbox.h"
#include "frontend/sdl/PngFile.h"

namespace Frontend {
using namespace Engine;

namespace {

// Adding 0.5 rounds to the nearest step: 0.5 gives 128. The clamp keeps brighter colours from
// overflowing the byte.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Whether the triangle's bounding box meets the rectangle.
bool Touches(const ScreenTriangle& tri, const SDL_Rect& r) {
  float x0 = std::min({tri.v[0].x, tri.v[1].x, tri.v[2].x}), x1 = std::max({tri.v[0].x, tri.v[1].x, tri.v[2].x});
  float y0 = std::min({tri.v[0].y, tri.v[1].y, tri.v[2].y}), y1 = std::max({tri.v[0].y, tri.v[1].y, tri.v[2].y});
  return x1 >= static_cast<float>(r.x) && x0 <= static_cast<float>(r.x + r.w) && y1 >= static_cast<float>(r.y) &&
         y0 <= static_cast<float>(r.y + r.h);
}

// Call it straight after the failed SDL call, before another one can replace the error text.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

SdlWindow::SdlWindow(const WindowDef& windowDef) : def(windowDef) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video");
  // SDL reads this hint when a texture is created, so it must be set before the caches make
  // theirs. "1" asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // With high DPI allowed, the output may have more pixels than the window has units; ToGamePixels
  // converts between the two.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window =
      SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height, flags);
  if (!window) Fail("SDL_CreateWindow");
  SDL_SetWindowMinimumSize(window, 180, 320);
  SetIcon(def.icon);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without a usable accelerated driver the game still runs, on SDL's software renderer.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) Fail("SDL_CreateRenderer");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // Shown at once in the letterbox colour, rather than whatever the screen held there, while the
  // fonts load and the first frame is built (its first draws also compile the driver's shaders).
  // Without waiting for the screen's refresh, here and for the first frame: that frame is often
  // ready within one refresh of this one, and would wait for the next. Present turns it back on.
  SDL_RendererInfo info{};
  // True only if the renderer had vsync and it could be switched off, so Present never turns on a
  // wait that was not there before.
  refreshWaitHeld = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                    SDL_RenderSetVSync(renderer, 0) == 0;
  SDL_SetRenderDrawColor(renderer, 12, 18, 14, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (def.shown) def.shown();
  text = def.fonts.valid() ? std::make_unique<TextCache>(renderer, def.fonts) : std::make_unique<TextCache>(renderer);
  pictures = std::make_unique<TextureCache>(renderer);
  UpdateViewport();
}

void SdlWindow::SetIcon(const Engine::RgbaImage& icon) {
  // The buffer must hold exactly four bytes a pixel, 4096 for 32 by 32, because SDL reads it by
  // the given size without checking.
  if (icon.width <= 0 || icon.pixels.size() != static_cast<std::size_t>(icon.width) * icon.height * 4) return;
  // The surface borrows the icon's pixels rather than copying them. SDL makes its own copy for the
  // window, so the surface can be freed at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;  // a window without an icon still plays
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Destroying the renderer frees its textures as well, so the caches must let go of theirs first.
SdlWindow::~SdlWindow() {
  text.reset();
  pictures.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
}

void SdlWindow::UpdateViewport() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  PixelRect field = LetterboxViewport(w, h, def.aspect);
  viewport = {field.x, field.y, field.width, field.height};
}

// In a window 400 wide with an output of 800, x = 100 becomes 200; with the field starting at 50
// the result is 150. Points over the letterbox bars come out negative or beyond the field's size.
Vector2 SdlWindow::ToGamePixels(int windowX, int windowY) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetRendererOutputSize(renderer, &dw, &dh);
  float x = static_cast<float>(windowX) * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
  float y = static_cast<float>(windowY) * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
  return {x - static_cast<float>(viewport.x), y - static_cast<float>(viewport.y)};
}

bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullscreen() {
  // The viewport is refreshed right away, so events handled before the size-change event already
  // use the new field.
  SDL_SetWindowFullscreen(window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateViewport();
}

void SdlWindow::Draw(const RenderFrame& frame, bool withNotice) {
  UpdateViewport();
  MeshWorld(frame);
  DrawArea(frame, withNotice, nullptr);
  // Text and pictures age by whole frames; a frame drawn in part leaves out what it did not reach.
  text->EndFrame();
  pictures->EndFrame();
}

void SdlWindow::DrawArea(const RenderFrame& frame, bool withNotice, const SDL_Rect* area) {
  if (!area) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 12, 18, 14, 255);  // letterbox bars
    SDL_RenderClear(renderer);
  }
  SDL_RenderSetViewport(renderer, &viewport);
  areaClip = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
  Clip(nullptr);
  SDL_Color bg = ToSdl(frame.hasCamera ? frame.camera.background : Color::Black());
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_Rect all{0, 0, viewport.w, viewport.h};
  SDL_RenderFillRect(renderer, &all);
  DrawWorld(area);
  DrawUi(frame);
  if (withNotice) DrawNotice();
  areaClip.reset();
  Clip(nullptr);
}

void SdlWindow::Clip(const SDL_Rect* rect) {
  if (!areaClip) {
    SDL_RenderSetClipRect(renderer, rect);
    return;
  }
  SDL_Rect both = *areaClip;
  // No overlap leaves an empty clip, which draws nothing (a null clip would draw everywhere).
  if (rect && !SDL_IntersectRect(rect, &*areaClip, &both)) both = {areaClip->x, areaClip->y, 0, 0};
  SDL_RenderSetClipRect(renderer, &both);
}

void SdlWindow::MeshWorld(const RenderFrame& frame) {
  mesher.Build(frame, Rect(0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)), triangles);
}

void SdlWindow::DrawWorld(const SDL_Rect* area) {
  vertices.clear();
  vertices.reserve(triangles.size() * 3);
  for (const ScreenTriangle& tri : triangles) {
    // Only what reaches the area: the driver would clip the rest, after all its work on it.
    if (area && !Touches(tri, *area)) continue;
    for (const ScreenVertex& v : tri.v) vertices.push_back(SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {0, 0}});
  }
  if (!vertices.empty())
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlWindow::DrawUi(const RenderFrame& frame) {
  std::vector<const UiItem*> order;
  order.reserve(frame.ui.size());
  for (const UiItem& item : frame.ui) order.push_back(&item);
  std::stable_sort(order.begin(), order.end(),
                   [](const UiItem* a, const UiItem* b) { return a->sortOrder < b->sortOrder; });
  for (const UiItem* item : order) DrawUiItem(*item);
  Clip(nullptr);
}

void SdlWindow::DrawUiItem(const UiItem& item) {
  if (areaClip) {
    // Text may spill past its box by about its size (as ChangedArea reckons).
    int margin = item.kind == UiItem::Kind::Text ? item.fontSize + 1 : 1;
    SDL_Rect reach{static_cast<int>(item.screenRect.x) - margin, static_cast<int>(item.screenRect.y) - margin,
                   static_cast<int>(item.screenRect.width) + 2 * margin,
                   static_cast<int>(item.screenRect.height) + 2 * margin};
    if (!SDL_HasIntersection(&reach, &*areaClip)) return;
  }
  if (item.clipped) {
    SDL_Rect clip{static_cast<int>(item.clipRect.x), static_cast<int>(item.clipRect.y),
                  static_cast<int>(item.clipRect.width), static_cast<int>(item.clipRect.height)};
    Clip(&clip);
  } else {
    Clip(nullptr);
  }
  SDL_Color c = ToSdl(item.color);
  if (c.a == 0) return;
  if (item.kind == UiItem::Kind::Image && item.texture && DrawPicture(item, c)) return;
  if (item.kind != UiItem::Kind::Text) {
    SDL_FRect r{item.screenRect.x, item.screenRect.y, item.screenRect.width * std::clamp(item.fillAmount, 0.0f, 1.0f),
                item.screenRect.height};
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &r);
    return;
  }
  int column = static_cast<int>(item.align) % 3, row = static_cast<int>(item.align) / 3;
  const TextCache::Entry* entry =
      text->Get(item.text, item.fontSize, item.bold, static_cast<int>(item.screenRect.width),
                static_cast<int>(item.screenRect.height), column);
  if (!entry) return;
  float x = item.screenRect.x +
            (item.screenRect.width - static_cast<float>(entry->width)) * 0.5f * static_cast<float>(column);
  float y =
      item.screenRect.y + (item.screenRect.height - static_cast<float>(entry->height)) * 0.5f * static_cast<float>(row);
  SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  SDL_FRect dst{x, y, static_cast<float>(entry->width), static_cast<float>(entry->height)};
  SDL_RenderCopyF(renderer, entry->texture, nullptr, &dst);
}

bool SdlWindow::DrawPicture(const UiItem& item, SDL_Color tint) {
  SDL_Texture* texture = pictures->Get(*item.texture);
  if (!texture) return false;
  float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
  float w = static_cast<float>(item.texture->width()), h = static_cast<float>(item.texture->height());
  // uv's v runs upwards from the picture's bottom; SDL's rows run down from its top.
  SDL_Rect src{static_cast<int>(item.uv.x * w), static_cast<int>((1 - item.uv.yMax()) * h),
               std::max(1, static_cast<int>(item.uv.width * w * fill)),
               std::max(1, static_cast<int>(item.uv.height * h))};
  SDL_FRect dst{item.screenRect.x, item.screenRect.y, item.screenRect.width * fill, item.screenRect.height};
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  return SDL_RenderCopyF(renderer, texture, &src, &dst) == 0;
}

// A new line replaces the current one and restarts the time; 2.5 seconds sets the end 2500 ms from
// now.
void SdlWindow::ShowNotice(std::string line, double seconds) {
  notice = std::move(line);
  noticeUntil = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
}

bool SdlWindow::NoticeShowing() const { return !notice.empty() && SDL_GetTicks64() < noticeUntil; }

void SdlWindow::DrawNotice() {
  if (!NoticeShowing()) return;
  int size = std::max(12, viewport.h / 48);
  const TextCache::Entry* entry = text->Get(notice, size, false, viewport.w * 9 / 10);
  if (!entry) return;
  float pad = static_cast<float>(size) * 0.6f;
  float w = static_cast<float>(entry->width) + 2 * pad, h = static_cast<float>(entry->height) + 2 * pad;
  SDL_FRect box{(static_cast<float>(viewport.w) - w) / 2, static_cast<float>(viewport.h) - h - pad * 2, w, h};
  SDL_SetRenderDrawColor(renderer, 20, 24, 22, 220);
  SDL_RenderFillRectF(renderer, &box);
  SDL_SetTextureColorMod(entry->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(entry->texture, 255);
  SDL_FRect dst{box.x + pad, box.y + pad, static_cast<float>(entry->width), static_cast<float>(entry->height)};
  SDL_RenderCopyF(renderer, entry->texture, nullptr, &dst);
}

void SdlWindow::Present() {
  SDL_RenderPresent(renderer);
  if (!refreshWaitHeld) return;
  refreshWaitHeld = false;  // the frames after the first are paced by the screen's refresh again
  SDL_RenderSetVSync(renderer, 1);
}

bool SdlWindow::Show(const RenderFrame& frame) {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  bool withNotice = NoticeShowing();
  bool sameWindow = size.x == shownSize.x && size.y == shownSize.y && withNotice == noticeShown;
  if (sameWindow && !change.Changed(frame)) return false;
  std::optional<std::vector<Rect>> areas;
  if (sameWindow && change.HasShown() && backKept == BackBuffer::Kept)
    areas = changed.Between(change.Shown(), frame,
                            Rect(0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)));
  // Nothing local that differs (a picture drawn on in place, say): the whole again.
  if (areas && !areas->empty()) {
    MeshWorld(frame);
    for (const Rect& area : *areas) {
      SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                    static_cast<int>(area.height)};
      DrawArea(frame, withNotice, &clip);
    }
    Present();
  } else {
    Draw(frame);
    PresentCheckingBackBuffer();
  }
  change.Drawn(frame);
  noticeShown = withNotice;
  shownSize = size;
  return true;
}

// Whether the back buffer still holds the picture after a present is the driver's business: a
// software GL copies it to the window and keeps it, a GPU's swap chain may hand back an older one.
// One row of the game area is read before the first present that shows the game and again after
// it; only if it is unchanged are later frames drawn in part onto what is there.
void SdlWindow::PresentCheckingBackBuffer() {
  if (backKept != BackBuffer::Unknown) return Present();
  SDL_Rect row{viewport.x, viewport.y + viewport.h / 2, viewport.w, 1};
  std::vector<std::uint32_t> before(static_cast<std::size_t>(row.w)), after(before.size());
  SDL_RenderSetViewport(renderer, nullptr);
  bool read = SDL_RenderReadPixels(renderer, &row, SDL_PIXELFORMAT_ARGB8888, before.data(), row.w * 4) == 0;
  Present();
  if (!read) {
    backKept = BackBuffer::Lost;
    return;
  }
  // A row all in the colour the window opened with proves nothing: asked again at the next frame.
  const std::uint32_t opening = 0xFF0C120E;
  if (std::all_of(before.begin(), before.end(), [&](std::uint32_t p) { return p == opening; })) return;
  read = SDL_RenderReadPixels(renderer, &row, SDL_PIXELFORMAT_ARGB8888, after.data(), row.w * 4) == 0;
  backKept = read && before == after ? BackBuffer::Kept : BackBuffer::Lost;
}

// Reads the back buffer, whose content is undefined after Present, so Draw must come directly
// before it. Only the field is saved, without the bars.
void SdlWindow::SaveScreenshot(const std::filesystem::path& path) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(viewport.w) * static_cast<std::size_t>(viewport.h) * 4);
  // The rectangle to read is given in output pixels, so the drawing viewport is lifted first.
  SDL_RenderSetViewport(renderer, nullptr);
  // On little-endian machines this format lies in memory as red, green, blue, alpha. Rows are
  // packed without padding, matching the buffer's size.
  if (SDL_RenderReadPixels(renderer, &viewport, SDL_PIXELFORMAT_ABGR8888, pixels.data(), viewport.w * 4) != 0)
    Fail("SDL_RenderReadPixels");
  WritePng(path, viewport.w, viewport.h, pixels);
}

}  // namespace Frontend
