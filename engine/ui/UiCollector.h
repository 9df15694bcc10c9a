#pragma once
// UiCollector: the drawing side of the UI. Turns the live canvases into the render snapshot's UI
// items, back to front: screen rectangles (origin top-left, y down, as front ends draw), colours
// with tints and group alpha applied, texts with their font size in pixels, sprites, fill amounts,
// sort orders and the clip rectangles of scroll views. Items that would draw nothing (fully
// transparent or clipped away) are left out.
namespace Engine {
class World;
struct RenderFrame;
}  // namespace Engine

namespace Engine::UI {

class UiCollector {
 public:
  // Replaces frame.ui with the world's UI.
  static void Collect(World& world, RenderFrame& frame);
};

}  // namespace Engine::UI
