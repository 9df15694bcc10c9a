// The open window mirrored for screen readers: the page is one canvas, so a hidden layer of real
// elements over it carries the window's title, texts and buttons (labelled, focusable, pressable),
// and a live region says the announced texts (a level's caption, a win) when they change. The
// layer is invisible to the eye but not to assistive technology; its focus follows the game's
// while the reader is in it, and a press on one of its buttons presses the game's.
#include <emscripten.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "frontend/web/AccessibleView.h"
#include "frontend/web/WebFrontEnd.h"

namespace {

// clang-format off
EM_JS(void, LawnslideMirror, (const char* json), {
  var view = JSON.parse(UTF8ToString(json));
  var root = document.getElementById("lawnslide-a11y");
  if (!root) {
    root = document.createElement("div");
    root.id = "lawnslide-a11y";
    root.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;overflow:hidden;" +
                         "clip-path:inset(50%);white-space:nowrap;";
    var dialog = document.createElement("div");
    dialog.setAttribute("role", "dialog");
    dialog.setAttribute("aria-modal", "true");
    var live = document.createElement("div");
    live.setAttribute("role", "status");
    live.setAttribute("aria-live", "polite");
    root.appendChild(dialog);
    root.appendChild(live);
    root.lawnslideAnnounced = [];
    document.body.appendChild(root);
  }
  var dialog = root.children[0], live = root.children[1];
  var inside = root.contains(document.activeElement);
  dialog.replaceChildren();
  dialog.hidden = view.texts.length === 0 && view.buttons.length === 0;
  dialog.setAttribute("aria-label", view.texts.length ? view.texts[0] : "");
  view.texts.forEach(function(text, i) {
    var line = document.createElement(i === 0 ? "h2" : "p");
    line.textContent = text;
    dialog.appendChild(line);
  });
  view.buttons.forEach(function(b) {
    var button = document.createElement("button");
    button.type = "button";
    button.textContent = b.label;
    button.setAttribute("aria-disabled", b.enabled ? "false" : "true");
    button.addEventListener("click", function() { Module["_lawnslide_a11y_press"](Number(b.id)); });
    // Return and Space press it here; the game must not press its own focus again.
    button.addEventListener("keydown", function(e) { if (e.key === "Enter" || e.key === " ") e.stopPropagation(); });
    dialog.appendChild(button);
    if (b.focused && inside) button.focus();
  });
  var said = root.lawnslideAnnounced;
  view.announced.forEach(function(text) { if (said.indexOf(text) < 0) live.textContent = text; });
  root.lawnslideAnnounced = view.announced;
});
// clang-format on

std::string last;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_a11y_press(double id) {
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!world) return;
  if (Engine::UI::Button* button = Frontend::AccessibleButtonById(*world, static_cast<std::uint64_t>(id)))
    button->Press();
}

namespace Frontend {

void MirrorForScreenReaders(Engine::World& world) {
  std::string json = ToJson(DescribeScreen(world)).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
  if (json == last) return;
  last = json;
  LawnslideMirror(json.c_str());
}

}  // namespace Frontend
