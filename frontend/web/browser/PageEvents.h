#pragma once
// The page's DOM events, heard through emscripten's html5 callbacks and handed to WebInput:
// touches and the mouse's press on the canvas (its moves and release anywhere in the window, so a
// drag that leaves the page still ends), the wheel, keys, the window's focus and the page's
// visibility. Touches keep the page from scrolling or zooming.
#include <string>

#include "frontend/web/WebInput.h"

namespace Frontend {

class PageEvents {
 public:
  PageEvents(std::string canvasSelector, WebInput& input);
  ~PageEvents();  // stops listening
  PageEvents(const PageEvents&) = delete;
  PageEvents& operator=(const PageEvents&) = delete;

  // Where the canvas's top-left is in the page's viewport (CSS pixels), so client positions can
  // be made canvas positions; the front end sets it each frame.
  void SetCanvasOrigin(double left, double top) {
    originLeft = left;
    originTop = top;
  }
  double X(long clientX) const { return static_cast<double>(clientX) - originLeft; }
  double Y(long clientY) const { return static_cast<double>(clientY) - originTop; }
  WebInput& Input() { return input; }

 private:
  void Listen(bool on);
  std::string canvas;
  WebInput& input;
  double originLeft = 0, originTop = 0;
};

}  // namespace Frontend
