/*
 * Draws a mowed lawn as a rounded panel, a row of equal stripes in two alternating greens, and a
 * mower near the right end. All sizes derive from the rectangle passed in, so callers of different
 * widths get whole stripes. The stripes are made before the mower, which therefore draws over
 * them.
 */
#include "content/popups/LawnPicture.h"

#include <algorithm>
#include <string>

#include "content/popups/RoundedPanel.h"
#include "content/ui/Palette.h"

namespace Content::Popups {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
namespace Palette = Content::Palette;

namespace {

constexpr float kBorder = 8;
constexpr float kStripeWidth = 96;

void AddMower(GameObject* lawn, Vector2 at) {
  GameObject* mower = &Ui::MakeRect(lawn, "Mower", Ui::Centered(at, {110, 90}))->gameObject();
  // The parts are placed relative to the mower's centre, so moving the mower's rectangle moves
  // them all.
  auto part = [mower](const char* name, Vector2 position, Vector2 size, Color color) {
    Ui::MakeImage(mower, name, Ui::Centered(position, size), color)->raycastTarget = false;
  };
  part("Handle", {-62, 30}, {60, 12}, Palette::Wheel);
  part("Body", {0, 4}, {100, 56}, Palette::Mower);
  part("Hood", {0, 20}, {64, 20}, Palette::MowerDark);
  part("WheelBack", {-34, -30}, {30, 30}, Palette::Wheel);
  part("WheelFront", {34, -30}, {30, 30}, Palette::Wheel);
}

}  // namespace

Engine::UI::RectTransform* MakeLawnPicture(GameObject* parent, const Ui::RectDef& rect) {
  Engine::UI::RectTransform* lawn =
      MakeRoundedPanel(parent, "Lawn", rect, Palette::GrassUncut, Palette::Hedge, 20, kBorder);
  // sizeDelta is the real size just when the anchors coincide, as with Ui::Centered. A stretched
  // rectangle would give a width that is too small or negative.
  float width = rect.sizeDelta.x - 2 * kBorder, height = rect.sizeDelta.y - 2 * kBorder;
  // The division rounds down and the stripes then widen to fill the row: 744 / 96 gives 7 stripes
  // of about 106.3. The minimum of 1 keeps the next division from being by zero on a narrow lawn.
  int stripes = std::max(1, static_cast<int>(width / kStripeWidth));
  float stripe = width / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    Color color = i % 2 == 0 ? Palette::GrassCut : Palette::GrassCutAlt;
    // Centres the row on x = 0. With 7 stripes of 96, stripe 0 sits at -288, stripe 3 at 0 and
    // stripe 6 at 288.
    float x = (static_cast<float>(i) - (static_cast<float>(stripes) - 1) / 2.0f) * stripe;
    Ui::MakeImage(&lawn->gameObject(), "Stripe" + std::to_string(i), Ui::Centered({x, 0}, {stripe, height - 8}), color)
        ->raycastTarget = false;
  }
  AddMower(&lawn->gameObject(), {width / 2 - 70, 0});
  return lawn;
}

}  // namespace Content::Popups
