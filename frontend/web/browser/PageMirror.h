#pragma once
// The page's side of AccessibleMirror: real, labelled, focusable DOM elements over the canvas (seen
// by screen readers, not by eyes) for the UI's title, texts and widgets, their focus following the
// game's, and a live region that speaks the game's announcements. A click or a focus on one of
// them reaches the game's widget at the start of the next frame.
#include "frontend/web/AccessibleMirror.h"

namespace Frontend {

class PageMirror {
 public:
  PageMirror();   // puts the elements in the page (once)
  ~PageMirror();  // the page's clicks reach nobody any more
  PageMirror(const PageMirror&) = delete;
  PageMirror& operator=(const PageMirror&) = delete;

  void BeforeFrame(Engine::World& world) { mirror.ApplyRequests(world); }
  void AfterFrame(Engine::World& world, const CanvasLayout& layout, bool screenChanged);

  static PageMirror* Current();
  AccessibleMirror& Mirror() { return mirror; }

 private:
  AccessibleMirror mirror;
};

}  // namespace Frontend
