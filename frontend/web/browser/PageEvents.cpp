/*
 * Registers browser listeners that hand each event to WebInput, with positions passed through the
 * page's X and Y. The object's own address travels as the listeners' user pointer, so it must stay
 * in place until its destructor takes them away. Each handler's result tells the browser whether
 * to skip its default action.
 */
#include "frontend/web/browser/PageEvents.h"

#include <emscripten/html5.h>

namespace Frontend {
namespace {

PageEvents& Of(void* user) { return *static_cast<PageEvents*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  PageEvents& page = Of(user);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not change; without this test, lifting one of two
    // fingers would end both.
    if (!t.isChanged) continue;
    double x = page.X(t.clientX), y = page.Y(t.clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
      page.Input().TouchStart(t.identifier, x, y);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
      page.Input().TouchMove(t.identifier, x, y);
    else
      page.Input().TouchEnd(t.identifier, x, y, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
  }
  return EM_TRUE;  // no scrolling, zooming or the mouse events a browser makes up from touches
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  PageEvents& page = Of(user);
  double x = page.X(e->clientX), y = page.Y(e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    page.Input().MouseMove(x, y);
    // A move is left to the browser, as this listener covers the whole window.
    return EM_FALSE;
  }
  page.Input().MouseButton(e->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, x, y);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection on a drag
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* user) {
  Of(user).Input().Wheel(e->deltaX, e->deltaY, static_cast<int>(e->deltaMode));
  // Keeps the wheel from scrolling the page as well.
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  // Shift is not counted, so a key pressed with it is judged like the key alone.
  bool modifiers = e->ctrlKey || e->altKey || e->metaKey;
  return Of(user).Input().Key(e->key, e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat, modifiers) ? EM_TRUE
                                                                                                       : EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
  // Serves both blur and focus; the event type tells them apart.
  Of(user).Input().FocusChanged(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  Of(user).Input().VisibilityChanged(!e->hidden);
  return EM_FALSE;
}

}  // namespace

// Listening starts in the body, once both members are set, since Listen reads the selector.
PageEvents::PageEvents(std::string canvasSelector, WebInput& in) : canvas(std::move(canvasSelector)), input(in) {
  Listen(true);
}

PageEvents::~PageEvents() { Listen(false); }

// Adds or removes the same set of listeners, so both ways must name the same targets; a listener
// left behind would call into a destroyed object.
void PageEvents::Listen(bool on) {
  void* user = on ? this : nullptr;
  const char* c = canvas.c_str();
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  // A null callback takes the listener away again.
  emscripten_set_touchstart_callback(c, user, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_touchmove_callback(c, user, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_touchend_callback(c, user, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_touchcancel_callback(c, user, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_mousedown_callback(c, user, EM_FALSE, on ? OnMouse : nullptr);
  // Moves and releases are heard on the window, so a drag that leaves the canvas is still followed
  // and its release is not missed, which would leave the button held.
  emscripten_set_mousemove_callback(window, user, EM_FALSE, on ? OnMouse : nullptr);
  emscripten_set_mouseup_callback(window, user, EM_FALSE, on ? OnMouse : nullptr);
  emscripten_set_wheel_callback(c, user, EM_FALSE, on ? OnWheel : nullptr);
  emscripten_set_keydown_callback(window, user, EM_FALSE, on ? OnKey : nullptr);
  emscripten_set_keyup_callback(window, user, EM_FALSE, on ? OnKey : nullptr);
  emscripten_set_blur_callback(window, user, EM_FALSE, on ? OnFocus : nullptr);
  emscripten_set_focus_callback(window, user, EM_FALSE, on ? OnFocus : nullptr);
  emscripten_set_visibilitychange_callback(user, EM_FALSE, on ? OnVisibility : nullptr);
}

}  // namespace Frontend
