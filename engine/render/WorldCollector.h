#pragma once
// WorldCollector: fills the world part of a render snapshot — the main camera's view and what the
// enabled renderers, particle systems and trails show through it. Renderers the camera cannot see
// are left out; without a main camera the world part stays empty (hasCamera false). The UI part
// is not touched.
namespace Engine {

class World;
struct RenderFrame;

class WorldCollector {
 public:
  static void Collect(World& world, RenderFrame& frame);
};

}  // namespace Engine
