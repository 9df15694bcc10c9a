#pragma once
// The unit shapes of the render snapshot (see ShapeKind) as triangles with one normal each.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Frontend {

struct MeshTriangle {
  Engine::Vector3 p[3];
  Engine::Vector3 normal;  // outwards
};

// Built once per shape and kept.
const std::vector<MeshTriangle>& UnitShape(Engine::ShapeKind shape);

}  // namespace Frontend
