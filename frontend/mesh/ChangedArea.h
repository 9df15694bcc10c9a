#pragma once
// Where on screen two snapshots differ, when the difference is small: a few world items moved or
// turned, a few UI items changed. A window that keeps its last picture redraws only those areas
// (everything in each, clipped, so what lies above or below a moved item is right). Any wider
// change — the camera, the screen's size, items come or gone, particles, trails — has no areas:
// the whole picture is drawn again.
#include <optional>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "frontend/mesh/SceneMesher.h"

namespace Frontend {

class ChangedArea {
 public:
  // The pixel rectangles of `viewport` (the field, origin top-left) that differ between `before`
  // and `now` (overlapping ones merged, at most kMaxAreas), or nullopt when the whole should be
  // drawn (also when they would cover more than `maxShare` of the field). Empty when nothing
  // differs in place.
  std::optional<std::vector<Engine::Rect>> Between(const Engine::RenderFrame& before, const Engine::RenderFrame& now,
                                                   const Engine::Rect& viewport, float maxShare = 0.25f);
  static constexpr std::size_t kMaxAreas = 6;

 private:
  Engine::Rect ItemArea(const Engine::RenderFrame& frame, const Engine::WorldItem& item, const Engine::Rect& viewport);
  void Add(Engine::Rect rect);

  SceneMesher mesher;
  Engine::RenderFrame single;
  std::vector<ScreenTriangle> triangles;
  std::vector<Engine::Rect> areas;
};

}  // namespace Frontend
