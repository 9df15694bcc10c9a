/*
 * Builds the unit shapes as triangle lists, centred on the origin and one unit across. The
 * builders work out corner points and pair them with normals; UnitShape runs them all on its first
 * call and afterwards hands out references to the kept lists. Each triangle has one flat normal,
 * so curved shapes show facets.
 */
#include "frontend/headless/ShapeMesh.h"

#include <array>
#include <cmath>

namespace Frontend {
using Engine::Vector3;

namespace {

constexpr int kSegments = 24;
constexpr float kPi = 3.14159265358979f;

// Splits the quad along a to c, so the corners must go round its edge in order.
void AddQuad(std::vector<MeshTriangle>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  out.push_back({{a, b, c}, n});
  out.push_back({{a, c, d}, n});
}

std::vector<MeshTriangle> Box() {
  std::vector<MeshTriangle> out;
  const float h = 0.5f;
  AddQuad(out, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  AddQuad(out, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  AddQuad(out, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  AddQuad(out, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  AddQuad(out, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  AddQuad(out, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  return out;
}

std::vector<MeshTriangle> Quad() {
  std::vector<MeshTriangle> out;
  AddQuad(out, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
  return out;
}

// Point i on a circle of radius 0.5, in steps of 15 degrees: i = 6 lies at 90. i = kSegments comes
// back round to the start, which closes the ring.
Vector3 Around(int i, float y, bool onXY) {
  float a = 2 * kPi * static_cast<float>(i) / kSegments;
  return onXY ? Vector3{0.5f * std::cos(a), 0.5f * std::sin(a), 0} : Vector3{0.5f * std::cos(a), y, 0.5f * std::sin(a)};
}

std::vector<MeshTriangle> Disc() {
  std::vector<MeshTriangle> out;
  out.reserve(kSegments);
  for (int i = 0; i < kSegments; ++i)
    out.push_back({{{0, 0, 0}, Around(i + 1, 0, true), Around(i, 0, true)}, {0, 0, -1}});
  return out;
}

std::vector<MeshTriangle> Cylinder() {
  std::vector<MeshTriangle> out;
  for (int i = 0; i < kSegments; ++i) {
    Vector3 b0 = Around(i, -0.5f, false), b1 = Around(i + 1, -0.5f, false);
    Vector3 t0 = Around(i, 0.5f, false), t1 = Around(i + 1, 0.5f, false);
    // The side's normal points through the middle of its segment: 7.5 degrees for i = 0.
    float mid = 2 * kPi * (static_cast<float>(i) + 0.5f) / kSegments;
    AddQuad(out, b0, t0, t1, b1, {std::cos(mid), 0, std::sin(mid)});
    out.push_back({{{0, 0.5f, 0}, t1, t0}, {0, 1, 0}});
    out.push_back({{{0, -0.5f, 0}, b0, b1}, {0, -1, 0}});
  }
  return out;
}

std::vector<MeshTriangle> Sphere() {
  std::vector<MeshTriangle> out;
  const int rings = 10, segments = 16;
  auto point = [&](int r, int s) {
    float theta = kPi * static_cast<float>(r) / rings, phi = 2 * kPi * static_cast<float>(s) / segments;
    return Vector3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                   0.5f * std::sin(theta) * std::sin(phi)};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // At the poles two corners meet, so one of the quad's two triangles collapses.
      Vector3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
      AddQuad(out, a, d, c, b, ((a + b + c + d) * 0.25f).Normalized());
    }
  return out;
}

}  // namespace

const std::vector<MeshTriangle>& UnitShape(Engine::ShapeKind shape) {
  // Indexed by the enum's value, so the order must match ShapeKind; at() throws std::out_of_range
  // for a value past the end.
  static const std::array<std::vector<MeshTriangle>, 6> shapes{Box(), Quad(), Sphere(), Disc(), Cylinder(), Quad()};
  return shapes.at(static_cast<std::size_t>(shape));
}

}  // namespace Frontend
