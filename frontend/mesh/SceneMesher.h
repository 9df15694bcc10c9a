#pragma once
// Turns the world part of a RenderFrame into flat-shaded screen triangles, far to near, for any
// 2D triangle renderer (the SDL window, a browser canvas): shapes come from cached unit meshes,
// are lit by one sun and projected by the frame's camera. Each shared corner is projected once
// per shape, and the camera's constants are worked out once per frame.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Frontend {

struct ScreenVertex {
  float x, y;  // pixels inside the viewport, from its top-left
  Engine::Color color;
};

struct ScreenTriangle {
  ScreenVertex v[3];
};

class SceneMesher {
 public:
  // viewport: the pixel rectangle the camera fills. `out` is replaced, in drawing order.
  void Build(const Engine::RenderFrame& frame, const Engine::Rect& viewport, std::vector<ScreenTriangle>& out);

 private:
  struct Face {
    Engine::Vector3 p[3];
    Engine::Vector3 normal;
  };
  struct Group {
    float depth;
    int sortOrder;
    std::size_t first, count;
  };
  struct Corner {
    Engine::Vector2 screen;
    float depth;
    bool visible;
  };
  bool Project(Engine::Vector3 world, Engine::Vector2& screen, float& depth) const;
  void AddItem(const Engine::WorldItem& item);
  void AddParticles(const Engine::RenderFrame& frame);
  void AddTrail(const Engine::TrailStrip& trail);
  void EmitFaces(const Face* faces, std::size_t count, Engine::Color color, int sortOrder);
  // Appends the triangle unless a corner is behind the camera or (cull) it faces away; adds its
  // mean depth to depthSum.
  bool EmitTriangle(const Corner* const corners[3], Engine::Color color, bool cull, float& depthSum);
  void CloseGroup(Group group, float depthSum);
  Engine::Color Shade(Engine::Color base, Engine::Vector3 normal) const;

  const Engine::CameraView* camera = nullptr;
  Engine::Rect viewport;
  Engine::Quaternion inverseRotation;
  float aspect = 1;
  float tanHalfFov = 1;
  float orthographicHalf = 1;
  std::vector<ScreenTriangle> triangles;
  std::vector<Group> groups;
  std::vector<Face> scratch;
  std::vector<Corner> corners;
  std::vector<Engine::Color> shades;
};

}  // namespace Frontend
