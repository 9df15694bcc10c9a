/*
 * Feeds page events to the world's input service, turning each position into screen pixels with
 * the current layout first. Touches live in `fingers` from start to end, which ties the browser's
 * identifier to a small engine id; moves and ends of a touch not in that list are dropped. Losing
 * focus empties the list, so a finger still on the glass stays silent until it starts again.
 */
#include "frontend/web/WebInput.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "frontend/host/KeySwipe.h"
#include "frontend/web/DomKeys.h"

namespace Frontend {
using Engine::TouchPhase;

namespace {
// A wheel notch is one step to the engine, as on the desktop; browsers report a notch as about
// 100 pixels or 3 lines.
constexpr double kPixelsPerStep = 100, kLinesPerStep = 3;
}  // namespace

int WebInput::Find(long touchId) const {
  for (const Finger& f : fingers)
    if (f.touchId == touchId) return f.engineId;
  return -1;
}

// Counts up from 0 past the ids in use: with 0 and 2 held it gives 1, so a lifted finger's number
// is taken again.
int WebInput::LowestFreeId() const {
  int id = 0;
  while (std::any_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.engineId == id; })) ++id;
  return id;
}

void WebInput::TouchStart(long touchId, double x, double y) {
  if (Find(touchId) >= 0) return TouchMove(touchId, x, y);  // a start we already have
  int id = LowestFreeId();
  fingers.push_back({touchId, id});
  world.Service<Engine::Input>().PushTouch(id, ToScreenPixels(layout, x, y), TouchPhase::Began);
}

void WebInput::TouchMove(long touchId, double x, double y) {
  int id = Find(touchId);
  if (id >= 0) world.Service<Engine::Input>().PushTouch(id, ToScreenPixels(layout, x, y), TouchPhase::Moved);
}

void WebInput::TouchEnd(long touchId, double x, double y, bool canceled) {
  int id = Find(touchId);
  if (id < 0) return;
  // The id was copied out above, so the entry can go and its number is free for the next touch.
  std::erase_if(fingers, [touchId](const Finger& f) { return f.touchId == touchId; });
  world.Service<Engine::Input>().PushTouch(id, ToScreenPixels(layout, x, y),
                                           canceled ? TouchPhase::Canceled : TouchPhase::Ended);
}

void WebInput::MouseMove(double x, double y) {
  world.Service<Engine::Input>().PushMouseMove(ToScreenPixels(layout, x, y));
}

void WebInput::MouseButton(int domButton, bool down, double x, double y) {
  static constexpr Engine::MouseButton kButtons[] = {Engine::MouseButton::Left, Engine::MouseButton::Middle,
                                                     Engine::MouseButton::Right};
  if (domButton < 0 || domButton > 2) return;
  Engine::Input& input = world.Service<Engine::Input>();
  // The pointer is moved first, so the press or release lands at its own position even when no
  // move event came before it.
  input.PushMouseMove(ToScreenPixels(layout, x, y));
  input.PushMouseButton(kButtons[domButton], down);
}

void WebInput::Wheel(double deltaX, double deltaY, int deltaMode) {
  // A delta of 100 pixels or 3 lines becomes 1 step, and one page counts as 1. The vertical sign
  // is flipped because the page's deltas grow downwards.
  double perStep = deltaMode == 0 ? kPixelsPerStep : deltaMode == 1 ? kLinesPerStep : 1;
  world.Service<Engine::Input>().PushScroll(
      {static_cast<float>(deltaX / perStep), static_cast<float>(-deltaY / perStep)});
}

bool WebInput::Key(std::string_view key, std::string_view code, bool down, bool repeat, bool ctrlAltOrMeta) {
  Engine::Key engineKey = KeyFromDom(key, code);
  // Repeats of a held key push nothing, yet still get the answer below, so the browser is kept
  // from them as from the first press.
  if (engineKey != Engine::Key::None && !repeat) {
    world.Service<Engine::Input>().PushKey(engineKey, down);
    const PixelRect& field = layout.viewport;
    if (down) SwipeOnKey(world, engineKey, {static_cast<float>(field.width) / 2, static_cast<float>(field.height) / 2});
  }
  return PageTakesKey(engineKey, ctrlAltOrMeta);
}

void WebInput::FocusChanged(bool nowFocused) {
  // A repeated event changes nothing, so the release and the world's focus change happen once per
  // real change.
  if (nowFocused == focused) return;
  focused = nowFocused;
  if (!focused) {
    // The releases of whatever is held will not come to this page.
    world.Service<Engine::Input>().ReleaseAll();
    fingers.clear();
  }
  world.SetFocus(focused);
}

void WebInput::VisibilityChanged(bool visible) {
  if (!visible && !world.App().paused) world.SetPaused(true);
  if (visible && world.App().paused) world.SetPaused(false);
}

}  // namespace Frontend
