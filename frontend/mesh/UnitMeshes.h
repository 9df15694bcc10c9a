#pragma once
// The unit shapes of the render snapshot (see ShapeKind) as indexed triangle meshes, built once
// and kept: each corner shared by several triangles is stored once, so a mesher transforms and
// projects it once per drawn shape, and each triangle names its flat normal.
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Frontend {

struct UnitMesh {
  struct Triangle {
    std::uint16_t corner[3];  // into positions, in drawing winding
    std::uint16_t normal;     // into normals
  };
  std::vector<Engine::Vector3> positions;
  std::vector<Engine::Vector3> normals;  // outwards, unit length
  std::vector<Triangle> triangles;       // in tessellation order
};

const UnitMesh& UnitMeshOf(Engine::ShapeKind shape);

// The same shapes as plain triangle lists (three positions and three normals per triangle).
void TessellateShape(Engine::ShapeKind shape, std::vector<Engine::Vector3>& positions,
                     std::vector<Engine::Vector3>& normals);

}  // namespace Frontend
