#pragma once
// The page's mirror of the UI for screen readers (the canvas is only pixels to them): each frame
// it describes the UI (engine/ui/AccessibleView.h) and hands the page a new description only when
// it changed (and looks only when the picture did), with each widget's place as percentages of the canvas's box; it
// also passes on the engine's announcements, and carries the page's presses and focus moves back to the widgets at the
// start of the next frame. Plain C++; the page's side is frontend/web/browser/PageMirror.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/AccessibleView.h"
#include "engine/ui/Selectable.h"
#include "frontend/web/CanvasLayout.h"

namespace Engine {
class World;
}

namespace Frontend {

// {"dialog", "title", "texts": [..], "focused", "widgets": [{"role": "button" | "switch", "label",
// "enabled", "checked", "left", "top", "width", "height"}]}, places in % of the canvas's box.
Engine::Json MirrorJson(const Engine::UI::AccessibleView& view, const CanvasLayout& layout);

class AccessibleMirror {
 public:
  struct Changes {
    std::optional<std::string> view;          // the new description, as JSON
    std::optional<std::string> announcement;  // news to speak
  };
  // After the world's frame: what the page must hear, if anything. The UI is described again only
  // when the screen changed (its picture or layout): a still screen costs nothing.
  Changes Update(Engine::World& world, const CanvasLayout& layout, bool screenChanged);

  // From the page, by index into the last description's widgets; applied by ApplyRequests.
  void RequestPress(int index) { press = index; }
  void RequestFocus(int index) { focus = index; }
  // Before the world's frame.
  void ApplyRequests(Engine::World& world);

 private:
  void Describe(Engine::World& world, const CanvasLayout& layout, Changes& changes);
  Engine::UI::Selectable* Widget(int index) const;

  std::optional<Engine::UI::AccessibleView> shown;
  std::optional<CanvasLayout> shownLayout;
  std::uint64_t announced = 0;
  std::vector<Engine::Ref<Engine::UI::Selectable>> widgets;
  int press = -1, focus = -1;
};

}  // namespace Frontend
