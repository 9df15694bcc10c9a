/*
 * Keeps a set of page elements in step with the game's accessible view and carries presses and
 * focus moves back. AfterFrame passes on what the mirror reports as changed: the view as JSON,
 * then the announcement. The page answers through the two exported functions, which hand a widget
 * index to the current PageMirror. The elements stay in the page after the object that installed
 * them is gone.
 */
#include "frontend/web/browser/PageMirror.h"

#include <emscripten.h>

namespace Frontend {
namespace {

// Receives the page's calls; while it is null they are dropped.
PageMirror* current = nullptr;

// clang-format off
EM_JS(void, lawnslide_mirror_install, (), {
  if (document.getElementById("lawnslide-a11y")) return;
  function add(parent, tag, id) {
    const e = parent.appendChild(document.createElement(tag));
    if (id) e.id = id;
    return e;
  }
  const root = add(document.body, "div", "lawnslide-a11y");
  const pane = add(root, "div");
  pane.className = "pane";
  pane.hidden = true;
  add(pane, "h2", "lawnslide-a11y-title");
  add(pane, "div", "lawnslide-a11y-texts");
  add(pane, "div").className = "widgets";
  const news = add(root, "div", "lawnslide-news");
  news.setAttribute("aria-live", "polite");
  news.setAttribute("aria-atomic", "true");
  // Clicks and focus moves by a screen reader (or a test) go to the game's widget of that index.
  const widgets = root.querySelector(".widgets");
  widgets.addEventListener("click", function(e) {
    // The event may start on a child of the button, so the nearest ancestor with an index is
    // taken; a click between widgets finds none.
    const b = e.target.closest("[data-index]");
    if (b) Module["_lawnslide_a11y_press"](Number(b.dataset.index));
  });
  widgets.addEventListener("focusin", function(e) {
    const b = e.target.closest("[data-index]");
    // Stops an echo: lawnslide_mirror_show stores the new index before it moves the page's focus.
    // When the game goes from widget 2 to 3, this compares 3 with 3 and stays silent; a reader
    // moving on to 4 differs and is sent.
    if (b && Number(b.dataset.index) !== Module.lawnslideA11yFocused) Module["_lawnslide_a11y_focus"](Number(b.dataset.index));
  });
});

// Changes the elements in place (a screen reader keeps its place on a widget whose label changed).
EM_JS(void, lawnslide_mirror_show, (const char* json), {
  const view = JSON.parse(UTF8ToString(json));
  const root = document.getElementById("lawnslide-a11y");
  if (!root) return;
  const pane = root.querySelector(".pane"), list = root.querySelector(".widgets");
  const title = document.getElementById("lawnslide-a11y-title"), texts = document.getElementById("lawnslide-a11y-texts");
  pane.hidden = !view.dialog && view.widgets.length === 0;
  if (view.dialog) {
    pane.setAttribute("role", "dialog");
    pane.setAttribute("aria-modal", "true");
    pane.setAttribute("aria-labelledby", "lawnslide-a11y-title");
    pane.setAttribute("aria-describedby", "lawnslide-a11y-texts");
  } else {
    // The same pane serves both cases, so what an earlier dialog set must be taken off again.
    ["role", "aria-modal", "aria-labelledby", "aria-describedby"].forEach(function(a) { pane.removeAttribute(a); });
  }
  title.hidden = !view.title;
  if (title.textContent !== view.title) title.textContent = view.title;
  while (texts.children.length > view.texts.length) texts.lastChild.remove();
  view.texts.forEach(function(t, i) {
    const p = texts.children[i] || texts.appendChild(document.createElement("p"));
    if (p.textContent !== t) p.textContent = t;
  });
  const wasFocused = Module.lawnslideA11yFocused;
  const hadFocus = list.contains(document.activeElement);
  while (list.children.length > view.widgets.length) list.lastChild.remove();
  view.widgets.forEach(function(w, i) {
    // Widgets are matched by position. Surplus ones were removed from the end, so going from 3 to
    // 5 reuses 0 to 2 and appends 3 and 4. An element's index therefore never changes and is set
    // only when it is made.
    let b = list.children[i];
    if (!b) {
      b = list.appendChild(document.createElement("button"));
      b.type = "button";
      b.dataset.index = i;
    }
    if (b.textContent !== w.label) b.textContent = w.label;
    if (w.role === "switch") {
      b.setAttribute("role", "switch");
      b.setAttribute("aria-checked", w.checked ? "true" : "false");
    } else {
      // A reused element may have been a switch in the last view.
      b.removeAttribute("role");
      b.removeAttribute("aria-checked");
    }
    // Still focusable and pressable: the game says why a waiting button waits.
    if (w.enabled) b.removeAttribute("aria-disabled"); else b.setAttribute("aria-disabled", "true");
    b.style.left = w.left + "%";
    b.style.top = w.top + "%";
    b.style.width = w.width + "%";
    b.style.height = w.height + "%";
  });
  Module.lawnslideA11yFocused = view.focused;
  const target = view.focused >= 0 ? list.children[view.focused] : null;
  if (target && (view.focused !== wasFocused || !hadFocus) && document.activeElement !== target)
    target.focus({preventScroll : true});
  else if (!target && hadFocus && !list.contains(document.activeElement))
    document.querySelector("#game").focus({preventScroll : true});  // the focused widget went: back to the game
});

EM_JS(void, lawnslide_mirror_say, (const char* text), {
  const news = document.getElementById("lawnslide-news");
  if (!news) return;
  // A new node each time: the same words said twice are still news.
  news.textContent = "";
  const line = document.createElement("p");
  line.textContent = UTF8ToString(text);
  news.appendChild(line);
});
// clang-format on

}  // namespace

PageMirror::PageMirror() {
  lawnslide_mirror_install();
  // The newest object takes over. The listeners installed earlier still work, because they reach
  // it through this pointer.
  current = this;
}

PageMirror::~PageMirror() {
  // If a second mirror was made before this one goes, the pointer already names the second and
  // must stay.
  if (current == this) current = nullptr;
}

PageMirror* PageMirror::Current() { return current; }

void PageMirror::AfterFrame(Engine::World& world, const CanvasLayout& layout, bool screenChanged) {
  AccessibleMirror::Changes changes = mirror.Update(world, layout, screenChanged);
  // The strings live in the local changes until this function returns, and the script copies them
  // during the call.
  if (changes.view) lawnslide_mirror_show(changes.view->c_str());
  if (changes.announcement) lawnslide_mirror_say(changes.announcement->c_str());
}

}  // namespace Frontend

// Called from script by name, with a leading underscore; EMSCRIPTEN_KEEPALIVE keeps the linker
// from dropping it, as no C++ code calls it.
extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_a11y_press(int index) {
  if (Frontend::PageMirror* page = Frontend::PageMirror::Current()) page->Mirror().RequestPress(index);
}

extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_a11y_focus(int index) {
  if (Frontend::PageMirror* page = Frontend::PageMirror::Current()) page->Mirror().RequestFocus(index);
}
