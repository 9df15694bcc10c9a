/*
 * Shows a smoothed frame time in a label on its own canvas. OnCreate builds the label once, and
 * OnUpdate refreshes the average, then the layout, then the text.
 */
#include "game/sdk/debug/FPSOnScreen.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/sdk/debug/DebugToolsAvailable.h"

namespace Kestrova {

using namespace Engine;
using namespace Engine::UI;
// Engine::Text (case mapping) is a namespace too.
using Engine::UI::Text;

std::string FPSOnScreen::Format(float smoothedDeltaTime) {
  // Guards the division while nothing has been timed; 0.02 gives "20.0 ms (50 fps)".
  float fps = smoothedDeltaTime > 0 ? 1.0f / smoothedDeltaTime : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedDeltaTime * 1000.0f, fps);
}

void FPSOnScreen::OnCreate() {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) return;
  GameObject* root = GameObject::Create("FPSCanvas", &gameObject());
  auto* canvas = root->AddComponent<Canvas>();
  // One above the console's SortingOrder of 2000, so the label stays readable over an open
  // console.
  canvas->sortingOrder = 2001;
  canvas->overrideSorting = true;
  root->AddComponent<RectTransform>()->Stretch();
  GameObject* go = GameObject::Create("FPS", root);
  auto* rect = go->AddComponent<RectTransform>();
  // All three at the top left corner, so the size set in Layout extends right and down from there.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  auto* text = go->AddComponent<Text>();
  text->color = Color(0, 0, 0.5f, 1);
  text->alignment = TextAlign::UpperLeft;
  text->raycastTarget = false;
  label = Ref<Text>(text);
  Layout();
}

void FPSOnScreen::Layout() {
  // As wide as the screen, a fiftieth of its height (whole pixels) high, the font as tall.
  int height = Screen::height() / 50;
  // Uses label unchecked, so callers make sure it exists. A screen 1080 high gives 1080 / 50 = 21.
  label->rectTransform()->sizeDelta = {static_cast<float>(Screen::width()), static_cast<float>(height)};
  label->fontSize = height;
}

void FPSOnScreen::OnUpdate() {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) return;
  // Unscaled time keeps the figure right when game time is slowed or paused. The average starts at
  // 0 and needs some frames to settle: at a steady 20 ms it reads 2.0, then 3.8.
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (!label) return;
  // Repeated each frame so that the label follows a change of screen size.
  Layout();
  label->text = Format(deltaTime);
}

}  // namespace Kestrova
