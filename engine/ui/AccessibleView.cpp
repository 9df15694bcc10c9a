/*
 * Builds a plain snapshot of the UI for a screen reader and presses widgets for it. DescribeUi
 * asks the FocusNavigator for the newest modal scope and the reachable widgets, then collects the
 * drawn texts within that scope. Describe fills in each widget's role, label, state and place,
 * marking texts that switches take as names. What is left over becomes title and texts, only with
 * a scope up, so labels must be settled first.
 */
#include "engine/ui/AccessibleView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {
namespace {

// A text as drawn this frame; `used` once it names a widget.
struct DrawnText {
  const Text* text;
  Rect rect;
  bool used = false;
};

// Centres at heights 300 and 295 count as one row, so x decides; at 300 and 290 the higher one
// comes first.
bool ReadsBefore(const Rect& a, const Rect& b) {
  float ay = a.Center().y, by = b.Center().y;
  if (std::abs(ay - by) > 8.0f) return ay > by;  // rows from the top down, then left to right
  return a.Center().x < b.Center().x;
}

// A null root takes in the whole UI; empty or fully transparent texts are left out.
std::vector<DrawnText> TextsIn(World& world, const GameObject* root) {
  std::vector<DrawnText> found;
  for (const UiNode& node : CollectUiNodes(world)) {
    const auto* text = dynamic_cast<const Text*>(node.graphic);
    if (!text || text->text.empty() || node.group.alpha <= 0) continue;
    if (root && !text->gameObject().IsWithin(root)) continue;
    found.push_back({text, node.screenRect});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const DrawnText& a, const DrawnText& b) { return ReadsBefore(a.rect, b.rect); });
  return found;
}

bool InsideAny(const GameObject& object, const std::vector<Selectable*>& widgets) {
  return std::ranges::any_of(widgets, [&](Selectable* s) { return object.IsWithin(&s->gameObject()); });
}

// A button reads its own texts; a switch the text on its left in the same row (its own text is
// its state, which `checked` tells).
std::string LabelOf(const Selectable& widget, const Rect& at, std::vector<DrawnText>& texts) {
  std::string label;
  bool isSwitch = dynamic_cast<const Toggle*>(&widget) != nullptr;
  for (DrawnText& t : texts) {
    bool own = t.text->gameObject().IsWithin(&widget.gameObject());
    // The text may end at most one pixel past the switch's left edge and must span its centre
    // height: for a switch at x 300 with centre height 100, a text ending at 301 and reaching from
    // 90 to 110 fits.
    bool rowName =
        isSwitch && !t.used && t.rect.xMax() <= at.x + 1 && t.rect.y <= at.Center().y && t.rect.yMax() >= at.Center().y;
    if (isSwitch ? !rowName : !own) continue;
    if (isSwitch) {
      // Claimed, so a second switch in the row can't take it and DescribeUi doesn't list it again.
      t.used = true;
      return t.text->text;
    }
    label += (label.empty() ? "" : " ") + t.text->text;
  }
  return label.empty() ? widget.gameObject().GetName() : label;
}

Rect ScreenRectOf(const Selectable& widget) {
  auto* rect = widget.GetComponent<RectTransform>();
  return rect ? rect->ScreenRect() : Rect{};
}

int Thousandths(float share) { return static_cast<int>(std::lround(share * 1000.0f)); }

AccessibleWidget Describe(const Selectable& widget, std::vector<DrawnText>& texts, Vector2 screen) {
  AccessibleWidget out;
  Rect r = ScreenRectOf(widget);
  if (const auto* toggle = dynamic_cast<const Toggle*>(&widget)) {
    out.role = AccessibleWidget::Role::Switch;
    out.checked = toggle->isOn();
  }
  out.label = LabelOf(widget, r, texts);
  out.enabled = widget.IsInteractable();
  // A screen without size leaves the place at zeros instead of dividing by zero.
  if (screen.x > 0 && screen.y > 0) {
    out.left = Thousandths(r.x / screen.x);
    // Rect counts y upwards, the view downwards: on a screen 1000 high, a rect reaching up to 900
    // has top 100.
    out.top = Thousandths((screen.y - r.yMax()) / screen.y);
    out.width = Thousandths(r.width / screen.x);
    out.height = Thousandths(r.height / screen.y);
  }
  return out;
}

// What the keys reach, inside the modal window if one is up, and there also the widgets shown
// disabled (a screen reader names them and says they are unavailable).
std::vector<Selectable*> Widgets(World& world, const FocusNavigator& navigator, const GameObject* scope) {
  std::vector<Selectable*> widgets = navigator.Reachable();
  if (!scope) return widgets;
  std::erase_if(widgets, [&](Selectable* s) { return !s->gameObject().IsWithin(scope); });
  // Reachable() may already hold disabled widgets that are focusable, hence the check for
  // duplicates.
  for (Selectable* s : world.FindObjectsOfType<Selectable>())
    if (s->IsActiveAndEnabled() && !s->IsInteractable() && s->gameObject().IsWithin(scope) &&
        std::ranges::find(widgets, s) == widgets.end())
      widgets.push_back(s);
  std::stable_sort(widgets.begin(), widgets.end(), [](const Selectable* a, const Selectable* b) {
    return ReadsBefore(ScreenRectOf(*a), ScreenRectOf(*b));
  });
  return widgets;
}

}  // namespace

AccessibleView DescribeUi(World& world, std::vector<Selectable*>* widgetsOut) {
  auto& navigator = world.Service<FocusNavigator>();
  GameObject* scope = navigator.TopScope();
  std::vector<Selectable*> widgets = Widgets(world, navigator, scope);
  std::vector<DrawnText> texts = TextsIn(world, scope);
  Vector2 screen = Canvas::ScreenSize(world);

  AccessibleView view;
  view.dialog = scope != nullptr;
  for (Selectable* widget : widgets) {
    // The size before the push is the index this widget is about to get.
    if (widget == navigator.Focused()) view.focused = static_cast<int>(view.widgets.size());
    view.widgets.push_back(Describe(*widget, texts, screen));
  }
  if (scope) {
    for (const DrawnText& t : texts) {
      if (t.used || InsideAny(t.text->gameObject(), widgets)) continue;
      // Only the first such text becomes the title; a later one joins the other texts.
      if (view.title.empty() && t.text->gameObject().GetName() == "Title")
        view.title = t.text->text;
      else
        view.texts.push_back(t.text->text);
    }
  }
  // Moved out last, since InsideAny above still reads the list.
  if (widgetsOut) *widgetsOut = std::move(widgets);
  return view;
}

void PressWidget(World& world, Selectable& widget) {
  world.Service<FocusNavigator>().SetFocus(&widget);
  world.Service<EventSystem>().Click(&widget.gameObject());
}

}  // namespace Engine::UI
