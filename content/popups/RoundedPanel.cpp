#include "content/popups/RoundedPanel.h"

#include <iterator>

namespace Content::Popups {

using Engine::Color;
using Engine::GameObject;

namespace {

// (x, y) insets on a quarter circle (1 - cos, 1 - sin) for a few angles, in units of the radius,
// from the sides' middle to the top's.
constexpr float kSteps[][2] = {{0, 1}, {0.08f, 0.6f}, {0.29f, 0.29f}, {0.6f, 0.08f}, {1, 0}};

void AddBand(GameObject* parent, const std::string& name, const Ui::RectDef& def, Color color) {
  Engine::UI::Image* image = Ui::MakeImage(parent, name, def, color);
  image->raycastTarget = false;
}

// The parent's rectangle with each corner stepped in along the curve, as bands that do not
// overlap: the middle one between the corners, then one above and one below it for each step, each
// narrower than the last. (Stacked whole rectangles would draw each pixel once per step, and a
// software renderer pays for every one.)
void AddLayer(GameObject* parent, const std::string& name, float inset, float radius, Color color) {
  AddBand(parent, name + "Middle",
          {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-2 * inset, -2 * (inset + radius)}}, color);
  for (std::size_t i = 1; i < std::size(kSteps); ++i) {
    float from = inset + kSteps[i][1] * radius, height = (kSteps[i - 1][1] - kSteps[i][1]) * radius;
    float width = -2 * (inset + kSteps[i][0] * radius);
    std::string top = name + "Top", bottom = name + "Bottom";
    top += std::to_string(i);
    bottom += std::to_string(i);
    AddBand(parent, top,
            {.anchorMin = {0, 1},
             .anchorMax = {1, 1},
             .pivot = {0.5f, 1},
             .anchoredPosition = {0, -from},
             .sizeDelta = {width, height}},
            color);
    AddBand(parent, bottom,
            {.anchorMin = {0, 0},
             .anchorMax = {1, 0},
             .pivot = {0.5f, 0},
             .anchoredPosition = {0, from},
             .sizeDelta = {width, height}},
            color);
  }
}

}  // namespace

Engine::UI::RectTransform* MakeRoundedPanel(GameObject* parent, const std::string& name, const Ui::RectDef& rect,
                                            Color face, Color edge, float radius, float edgeWidth) {
  Engine::UI::RectTransform* root = Ui::MakeRect(parent, name, rect);
  // A clear catcher under everything, so a click on the panel never reaches the shade below.
  Engine::UI::Image* catcher = Ui::MakeImage(&root->gameObject(), "Catcher", Ui::Fill(0), Color::Clear());
  catcher->raycastTarget = true;
  AddLayer(&root->gameObject(), "Edge", 0, radius, edge);
  AddLayer(&root->gameObject(), "Face", edgeWidth, radius - edgeWidth, face);
  return root;
}

}  // namespace Content::Popups
