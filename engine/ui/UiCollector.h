#pragma once
// UiCollector: the drawing side of the UI. Turns the live canvases into the render snapshot's UI
// items, back to front: screen rectangles (origin top-left, y down, as front ends draw), colours
// with tints and group alpha applied, texts with their font size in pixels, sprites, fill amounts,
// sort orders and the clip rectangles of scroll views. Items that would draw nothing (fully
// transparent or clipped away) are left out.
#include <vector>

namespace Engine {
class World;
struct RenderFrame;
}  // namespace Engine

namespace Engine::UI {

class Graphic;

class UiCollector {
 public:
  // Replaces frame.ui with the world's UI. sources, when given, gets the graphic of each item
  // (null for the focus ring), so a check can tell which widget drew what.
  static void Collect(World& world, RenderFrame& frame, std::vector<Graphic*>* sources = nullptr);
};

}  // namespace Engine::UI
