/*
 * Measures how well texts and buttons stand out on a screen by recomputing colours pixel by pixel.
 * MeasureScreen collects the UI items and draws the world without them; MeasureText and
 * MeasureButton then use Behind to layer the earlier items over that image, skip pixels that
 * Hidden reports as covered, and append findings. Throughout, an item's index is both its place in
 * the drawing order and its key into sources. Failures turns the findings that fall short into
 * text for a test message.
 */
#include "tests/support/ScreenContrast.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/ui/Contrast.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiCollector.h"
#include "frontend/headless/BitmapText.h"
#include "frontend/headless/SoftwareRasterizer.h"

namespace Testing {

namespace {

using Engine::Color;
using Engine::UiItem;
using Engine::UI::Graphic;

// sources[i] is the graphic behind frame.ui[i] and may be null; world is the image without any UI.
struct Screen {
  Engine::RenderFrame frame;
  std::vector<Graphic*> sources;
  Engine::RgbaImage world;
};

Color Over(Color below, Color above) {
  float a = above.a;
  return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a, below.b + (above.b - below.b) * a, 1};
}

// Left and top edges are inside, right and bottom edges outside, so adjoining items do not both
// claim a pixel. fillAmount cuts from the right: width 200 at 0.5 covers the left 100.
bool Covers(const UiItem& item, float x, float y) {
  const Engine::Rect& r = item.screenRect;
  if (x < r.x || y < r.y || x >= r.x + r.width * item.fillAmount || y >= r.y + r.height) return false;
  const Engine::Rect& c = item.clipRect;
  return !item.clipped || (x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height);
}

// The item's colour at a pixel it covers, its texture sampled.
Color ColorAt(const UiItem& item, float x, float y) {
  if (!item.texture) return item.color;
  const Engine::Rect& r = item.screenRect;
  float u = item.uv.x + (x - r.x) / r.width * item.uv.width;
  // The vertical direction is flipped: the top edge of the rectangle samples the far end of the uv
  // range.
  float v = item.uv.y + (1 - (y - r.y) / r.height) * item.uv.height;
  Color t = item.texture->GetPixelBilinear(u, v);
  return {item.color.r * t.r, item.color.g * t.g, item.color.b * t.b, item.color.a * t.a};
}

// Text neither serves as a backdrop nor hides anything; items without a source graphic are left
// out too.
bool IsSurface(const Screen& s, std::size_t i) { return s.sources[i] && s.frame.ui[i].kind != UiItem::Kind::Text; }

// What is drawn at a pixel before item `before`.
Color Behind(const Screen& s, std::size_t before, int x, int y) {
  // Pixels are stored row by row with four bytes each; items are tested at the pixel's centre,
  // hence the 0.5 below.
  const std::uint8_t* p = &s.world.pixels[(static_cast<std::size_t>(y) * s.world.width + x) * 4];
  Color c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  for (std::size_t j = 0; j < before; ++j)
    if (IsSurface(s, j) && Covers(s.frame.ui[j], x + 0.5f, y + 0.5f))
      c = Over(c, ColorAt(s.frame.ui[j], x + 0.5f, y + 0.5f));
  return c;
}

// Whether something drawn after item `after` hides the pixel (a popup over the game's HUD).
bool Hidden(const Screen& s, std::size_t after, int x, int y) {
  // Only the item's own colour alpha decides here; its texture is not sampled.
  for (std::size_t j = after + 1; j < s.frame.ui.size(); ++j)
    if (IsSurface(s, j) && s.frame.ui[j].color.a >= 0.5f && Covers(s.frame.ui[j], x + 0.5f, y + 0.5f)) return true;
  return false;
}

std::string PathOf(const Engine::GameObject& go) {
  std::string path = go.GetName();
  for (const Engine::GameObject* up = go.ParentObject(); up; up = up->ParentObject()) path = up->GetName() + "/" + path;
  return path;
}

// Needs at least one value. Of 100 values it returns the sixth smallest, so a few poor pixels do
// not decide the result; below 20 values it is the minimum.
double Percentile5(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 20];
}

// The front ends shrink a label that does not fit its box, down to half its size; the bitmap
// font here is shrunk the same way so its ink stays inside the box as the real text does.
int FittedSize(const UiItem& text) {
  int size = text.fontSize;
  // Size 40 is tried down to 21; if none of these fits, 20 is returned without a test.
  for (; size > text.fontSize / 2; --size) {
    Frontend::BitmapTextLayout layout =
        Frontend::LayOutText(text.text, static_cast<float>(size), text.screenRect.width);
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    if (widest <= text.screenRect.width && layout.height <= text.screenRect.height) break;
  }
  return size;
}

// Scales the size to a screen 360 wide: on 1080 pixels, size 72 becomes 24 and is large, and size
// 56 becomes 18.67, which is large only in bold.
bool Large(const UiItem& text, int screenWidth) {
  double cssPixels = text.fontSize * 360.0 / screenWidth;
  return cssPixels >= 24 || (text.bold && cssPixels >= 18.66);
}

void MeasureText(const Screen& s, std::size_t i, std::vector<ContrastFinding>& out) {
  const UiItem& text = s.frame.ui[i];
  if (text.text.find_first_not_of(" \n") == std::string::npos) return;
  Engine::RenderFrame alone{.screenWidth = s.frame.screenWidth, .screenHeight = s.frame.screenHeight};
  alone.ui.push_back(text);
  // Drawn alone in white, the text becomes a mask: the first byte of a pixel tells how much ink it
  // has, whatever the label's real colour.
  alone.ui.back().color = Color::White();
  alone.ui.back().fontSize = FittedSize(text);
  Engine::RgbaImage ink = Frontend::SoftwareRasterizer().Draw(alone);
  std::vector<double> ratios;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x) {
      // Pixels less than about half inked are left out, so soft glyph edges do not pull the ratio
      // down.
      if (ink.pixels[(static_cast<std::size_t>(y) * ink.width + x) * 4] < 128 || Hidden(s, i, x, y)) continue;
      Color back = Behind(s, i, x, y);
      // The text colour is blended over the backdrop first, so translucent text is judged as it
      // appears.
      ratios.push_back(Content::Ui::ContrastRatio(Over(back, text.color), back));
    }
  // A label that is fully hidden gives no finding, and Percentile5 is never handed an empty list.
  if (ratios.empty()) return;
  auto* button = s.sources[i]->gameObject().GetComponentInParent<Engine::UI::Button>();
  bool disabled = button && !button->IsInteractable();
  UiItem fitted = text;
  // Largeness is judged at the shrunken size, since a label that had to shrink may no longer count
  // as large.
  fitted.fontSize = FittedSize(text);
  double needed =
      disabled || Large(fitted, s.frame.screenWidth) ? Content::Ui::kLargeContrast : Content::Ui::kTextContrast;
  out.push_back({fmt::format("{} \"{}\"", PathOf(s.sources[i]->gameObject()), text.text), Percentile5(ratios), needed});
}

// A pressable button's outer shape against the pixels just outside each of its sides.
void MeasureButton(const Screen& s, std::size_t i, std::vector<ContrastFinding>& out) {
  auto* button = s.sources[i]->GetComponent<Engine::UI::Button>();
  if (!button || !button->IsInteractable()) return;
  const UiItem& shape = s.frame.ui[i];
  // The button's target graphic may be another item than its outline; if it was not collected, the
  // shape stands in for it.
  auto face = std::find(s.sources.begin(), s.sources.end(), button->targetGraphic.Get());
  const UiItem& inner = face == s.sources.end() ? shape : s.frame.ui[face - s.sources.begin()];
  const Engine::Rect& r = shape.screenRect;
  float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  double worst = 21;
  bool seen = false;
  // Each probe lies in the third pixel row or column outside: for a top at 10 and a bottom at 50,
  // rows 7 and 52.
  for (auto [x, y] : {std::pair{cx, r.y - 3}, {cx, r.y + r.height + 2}, {r.x - 3, cy}, {r.x + r.width + 2, cy}}) {
    int px = static_cast<int>(x), py = static_cast<int>(y);
    if (px < 0 || py < 0 || px >= s.world.width || py >= s.world.height || Hidden(s, i, px, py)) continue;
    Color back = Behind(s, i, px, py);
    // Where the outline merges with a dark backdrop, the face draws the shape.
    double edge = Content::Ui::ContrastRatio(Over(back, ColorAt(shape, cx, cy)), back);
    double fill = Content::Ui::ContrastRatio(Over(back, ColorAt(inner, cx, cy)), back);
    // On each side the better of outline and face counts, and the button is rated by its worst
    // side. Sides off the screen or hidden are skipped, and with none left there is no finding.
    worst = std::min(worst, std::max(edge, fill));
    seen = true;
  }
  if (seen) out.push_back({PathOf(button->gameObject()) + " (shape)", worst, Content::Ui::kLargeContrast});
}

}  // namespace

std::vector<ContrastFinding> MeasureScreen(Engine::World& world) {
  Screen s;
  Engine::CollectRenderFrame(world, s.frame);
  Engine::UI::UiCollector::Collect(world, s.frame, &s.sources);
  // The UI is removed from a copy, because Behind adds the items one at a time and would otherwise
  // count them twice.
  Engine::RenderFrame worldOnly = s.frame;
  worldOnly.ui.clear();
  s.world = Frontend::SoftwareRasterizer().Draw(worldOnly);
  std::vector<ContrastFinding> findings;
  for (std::size_t i = 0; i < s.frame.ui.size(); ++i) {
    if (!s.sources[i]) continue;
    if (s.frame.ui[i].kind == UiItem::Kind::Text)
      MeasureText(s, i, findings);
    else
      MeasureButton(s, i, findings);
  }
  return findings;
}

// An empty result means that every finding meets its need; a ratio exactly equal to the need
// passes.
std::string Failures(const std::vector<ContrastFinding>& findings) {
  std::string lines;
  for (const ContrastFinding& f : findings)
    if (f.ratio < f.needed) lines += fmt::format("{}: {:.2f}:1, needs {:.1f}:1\n", f.what, f.ratio, f.needed);
  return lines;
}

}  // namespace Testing
