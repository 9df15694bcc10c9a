/*
 * Turns the live object tree into the plain data a screen reader needs, and finds a button again
 * from its id. DescribeScreen and AccessibleButtonById both pick the window through OpenWindow, so
 * an id is looked up by the rule that listed it. Nothing is kept between calls.
 */
#include "frontend/web/AccessibleView.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"

namespace Frontend {
namespace {

int OrderOf(const Engine::GameObject& go) {
  auto* canvas = go.GetComponentInParent<Engine::UI::Canvas>();
  return canvas ? canvas->SortOrder() : 0;
}

// The innermost shown scope on the highest canvas: the window keys and pads are in.
Engine::GameObject* OpenWindow(Engine::World& world) {
  std::vector<Engine::UI::FocusScope*> scopes = world.FindObjectsOfType<Engine::UI::FocusScope>();
  Engine::GameObject* best = nullptr;
  int bestOrder = 0;
  for (Engine::UI::FocusScope* scope : scopes) {
    Engine::GameObject* go = &scope->gameObject();
    int order = OrderOf(*go);
    // The result for nested scopes does not depend on the order they are found in: an inner scope
    // replaces its outer one at equal sort order, while an outer one met later is not within the
    // inner and loses. Between unrelated scopes of equal order the first found stays.
    bool inner = best && go->IsWithin(best);
    if (!best || order > bestOrder || (order == bestOrder && inner)) {
      best = go;
      bestOrder = order;
    }
  }
  return best;
}

std::string LabelOf(const Engine::UI::Button& button) {
  for (auto* text : button.gameObject().GetComponentsInChildren<Engine::UI::Text>())
    if (!text->text.empty()) return text->text;
  return button.gameObject().GetName();
}

}  // namespace

AccessibleView DescribeScreen(Engine::World& world) {
  AccessibleView view;
  if (Engine::GameObject* window = OpenWindow(world)) {
    auto* navigator = world.FindService<Engine::UI::FocusNavigator>();
    for (auto* text : window->GetComponentsInChildren<Engine::UI::Text>())
      if (!text->text.empty() && !text->gameObject().GetComponentInParent<Engine::UI::Button>())
        view.texts.push_back(text->text);
    for (auto* button : window->GetComponentsInChildren<Engine::UI::Button>())
      view.buttons.push_back({button->InstanceId(), LabelOf(*button), button->IsInteractable(),
                              navigator && navigator->Focused() == button});
  }
  // The search covers the whole world, so a marked label outside the open window is included, even
  // when no window is open.
  for (auto* text : world.FindObjectsOfType<Engine::UI::Text>())
    if (text->announce && !text->text.empty()) view.announced.push_back(text->text);
  return view;
}

Engine::Json ToJson(const AccessibleView& view) {
  Engine::Json buttons = Engine::Json::array();
  // The id goes out as a string because a JavaScript number is exact for whole numbers only up to
  // 2^53, short of 64 bits.
  for (const AccessibleButton& b : view.buttons)
    buttons.push_back(
        {{"id", std::to_string(b.id)}, {"label", b.label}, {"enabled", b.enabled}, {"focused", b.focused}});
  return {{"texts", view.texts}, {"buttons", buttons}, {"announced", view.announced}};
}

Engine::UI::Button* AccessibleButtonById(Engine::World& world, std::uint64_t id) {
  Engine::GameObject* window = OpenWindow(world);
  if (!window) return nullptr;
  for (auto* button : window->GetComponentsInChildren<Engine::UI::Button>())
    if (button->InstanceId() == id) return button;
  return nullptr;
}

}  // namespace Frontend
