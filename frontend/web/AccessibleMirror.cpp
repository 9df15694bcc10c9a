/*
 * Turns the engine's UI description into JSON for the page, and turns the page's widget indices
 * back into presses and focus moves. Update compares the fresh description and layout with those
 * last sent and fills in only what differs. The same pass refreshes the widget list that
 * ApplyRequests later looks indices up in, so list and description must stay in the same order.
 */
#include "frontend/web/AccessibleMirror.h"

#include "engine/core/World.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/FocusNavigator.h"

namespace Frontend {
namespace {

using Engine::UI::AccessibleWidget;

// A share of the field (thousandths, from its top left) as a percentage of the canvas's box.
double Percent(int thousandths, int fieldStart, int fieldSize, int canvasSize) {
  // With a field starting at 100 and 400 wide on a 600 canvas, 500 thousandths gives 100 * (100 +
  // 200) / 600 = 50%.
  return 100.0 * (fieldStart + fieldSize * (thousandths / 1000.0)) / canvasSize;
}

// A length, so the field's start is left out: 250 thousandths of a 400 field on a 600 canvas is
// about 16.7%.
double Extent(int thousandths, int fieldSize, int canvasSize) {
  return 100.0 * fieldSize * (thousandths / 1000.0) / canvasSize;
}

}  // namespace

Engine::Json MirrorJson(const Engine::UI::AccessibleView& view, const CanvasLayout& layout) {
  const PixelRect& field = layout.viewport;
  Engine::Json widgets = Engine::Json::array();
  for (const AccessibleWidget& w : view.widgets) {
    widgets.push_back({{"role", w.role == AccessibleWidget::Role::Switch ? "switch" : "button"},
                       {"label", w.label},
                       {"enabled", w.enabled},
                       {"checked", w.checked},
                       {"left", Percent(w.left, field.x, field.width, layout.canvasWidth)},
                       {"top", Percent(w.top, field.y, field.height, layout.canvasHeight)},
                       {"width", Extent(w.width, field.width, layout.canvasWidth)},
                       {"height", Extent(w.height, field.height, layout.canvasHeight)}});
  }
  return {{"dialog", view.dialog},
          {"title", view.title},
          {"texts", view.texts},
          {"focused", view.focused},
          {"widgets", std::move(widgets)}};
}

AccessibleMirror::Changes AccessibleMirror::Update(Engine::World& world, const CanvasLayout& layout,
                                                   bool screenChanged) {
  Changes changes;
  if (screenChanged || !shown) Describe(world, layout, changes);
  // Outside the screen check, so news is passed on over a still picture too. Several announcements
  // since the last call yield just the latest.
  if (auto* announcer = world.FindService<Engine::UI::Announcer>(); announcer && announcer->Count() != announced) {
    announced = announcer->Count();
    changes.announcement = announcer->Latest();
  }
  return changes;
}

void AccessibleMirror::Describe(Engine::World& world, const CanvasLayout& layout, Changes& changes) {
  std::vector<Engine::UI::Selectable*> found;
  Engine::UI::AccessibleView view = Engine::UI::DescribeUi(world, &found);
  // Replaced even when the description turns out equal: the same words may now belong to other
  // widget objects.
  widgets.assign(found.begin(), found.end());
  if (!shown || !(*shown == view) || !shownLayout || !(*shownLayout == layout)) {
    // Invalid UTF-8 in a label becomes a replacement character instead of making dump throw.
    changes.view = MirrorJson(view, layout).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    shown = std::move(view);
    shownLayout = layout;
  }
}

// Null for -1 (no request) and for an index past the current list.
Engine::UI::Selectable* AccessibleMirror::Widget(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= widgets.size()) return nullptr;
  return widgets[static_cast<std::size_t>(index)].Get();
}

void AccessibleMirror::ApplyRequests(Engine::World& world) {
  if (Engine::UI::Selectable* target = Widget(focus)) world.Service<Engine::UI::FocusNavigator>().SetFocus(target);
  if (Engine::UI::Selectable* target = Widget(press)) Engine::UI::PressWidget(world, *target);
  // Cleared even when no widget matched, so a stale request cannot hit a later list.
  press = focus = -1;
}

}  // namespace Frontend
