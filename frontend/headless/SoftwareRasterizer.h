#pragma once
// SoftwareRasterizer: draws a RenderFrame into RGBA pixels without a window or GPU, for
// screenshots of headless runs and for tests. The world goes through the frame's camera matrices
// with a depth buffer, flat-shaded by one sun like the window; draw order follows the snapshot's
// rule (lower sortOrder first, far to near), and each higher sort order draws over the lower ones.
// Sprites and UI images are textured; UI text uses a small built-in bitmap font (ASCII; other
// characters show as '?').
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/render/RenderFrame.h"

namespace Frontend {

class SoftwareRasterizer {
 public:
  // An image of the frame's screen size, or of width × height when given (the view stretches).
  Engine::RgbaImage Draw(const Engine::RenderFrame& frame, int width = 0, int height = 0);

  // The colour a face of base colour gets for its world normal.
  static Engine::Color Shade(Engine::Color base, Engine::Vector3 normal);

 private:
  struct Vertex {
    float x, y, z, w;  // clip space
    float u, v;
    Engine::Color color;
  };
  struct Batch {
    int sortOrder;
    float depth;               // camera distance of its centre, for far-to-near order
    std::size_t first, count;  // triangles
    const Engine::Texture2D* texture;
  };

  void BeginWorld(const Engine::RenderFrame& frame);
  void AddItem(const Engine::WorldItem& item);
  void AddParticles(const std::vector<Engine::Particle>& particles);
  void AddTrail(const Engine::TrailStrip& trail);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  Vertex ToClip(Engine::Vector3 world, float u, float v, Engine::Color color) const;
  void EndBatch(int sortOrder, Engine::Vector3 centre, const Engine::Texture2D* texture, std::size_t first);
  void DrawWorld();
  void DrawTriangle(const Vertex* v, const Engine::Texture2D* texture);
  void DrawClipped(Vertex a, Vertex b, Vertex c, const Engine::Texture2D* texture);
  void DrawUi(const Engine::RenderFrame& frame);
  void DrawUiItem(const Engine::UiItem& item);
  void DrawText(const Engine::UiItem& item, const Engine::Rect& clip);
  void FillRect(const Engine::Rect& rect, const Engine::Rect& clip, Engine::Color color,
                const Engine::Texture2D* texture, const Engine::Rect& uv);
  void Blend(int x, int y, Engine::Color color);

  int width = 0, height = 0;
  std::vector<float> color;  // RGBA floats, top row first
  std::vector<float> depth;
  Engine::Matrix4 viewProjection{};
  Engine::CameraView camera;
  std::vector<Vertex> vertices;  // three per triangle
  std::vector<Batch> batches;
};

}  // namespace Frontend
