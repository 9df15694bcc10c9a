#include "content/popups/RoundedPanel.h"

namespace Content::Popups {

using Engine::Color;
using Engine::GameObject;

namespace {

// Rectangles over the parent, each inset at the corners by a point of a quarter circle of the
// radius, so together they leave each corner stepped along the curve.
void AddLayer(GameObject* parent, const std::string& name, float inset, float radius, Color color) {
  // (x, y) insets on the circle (1 - cos, 1 - sin) for a few angles, in units of the radius.
  static constexpr float kSteps[][2] = {{0, 1}, {0.08f, 0.6f}, {0.29f, 0.29f}, {0.6f, 0.08f}, {1, 0}};
  int index = 0;
  for (const auto& step : kSteps) {
    Ui::RectDef def = Ui::Fill(0);
    def.sizeDelta = {-2 * (inset + step[0] * radius), -2 * (inset + step[1] * radius)};
    Engine::UI::Image* image = Ui::MakeImage(parent, name + std::to_string(index++), def, color);
    image->raycastTarget = false;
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
