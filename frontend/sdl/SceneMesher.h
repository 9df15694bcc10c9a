#pragma once
// Turns the world part of a RenderFrame into flat-shaded screen triangles, far to near, for a
// 2D triangle renderer: shapes are tessellated, lit by one sun and projected by the frame's camera.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Frontend {

struct ScreenVertex {
  float x, y;
  Engine::Color color;
};

struct ScreenTriangle {
  ScreenVertex v[3];
};

class SceneMesher {
 public:
  // viewport: the pixel rectangle the camera fills.
  void Build(const Engine::RenderFrame& frame, const Engine::Rect& viewport, std::vector<ScreenTriangle>& out);

 private:
  struct Face {
    Engine::Vector3 p[3];
    Engine::Vector3 normal;
  };
  struct Projected {
    float depth;
    int sortOrder;
    std::size_t first, count;
  };
  bool Project(Engine::Vector3 world, Engine::Vector2& screen, float& depth) const;
  void AddItem(const Engine::WorldItem& item);
  void AddParticles(const Engine::RenderFrame& frame);
  void AddTrail(const Engine::TrailStrip& trail);
  void EmitFaces(const std::vector<Face>& faces, Engine::Color color, int sortOrder, bool cull);
  Engine::Color Shade(Engine::Color base, Engine::Vector3 normal) const;

  const Engine::CameraView* camera = nullptr;
  Engine::Rect viewport;
  Engine::Quaternion inverseRotation;
  float aspect = 1;
  std::vector<ScreenTriangle> triangles;
  std::vector<Projected> groups;
  std::vector<Face> scratch;
};

// Local unit shapes as triangles (see ShapeKind for their extents).
void TessellateShape(Engine::ShapeKind shape, std::vector<Engine::Vector3>& positions,
                     std::vector<Engine::Vector3>& normals);

Engine::Vector3 TransformPoint(const Engine::Matrix4& m, Engine::Vector3 p);
Engine::Vector3 TransformDirection(const Engine::Matrix4& m, Engine::Vector3 d);

}  // namespace Frontend
