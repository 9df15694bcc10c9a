/*
 * Builds the shapes as plain triangle lists, then folds each list into an indexed mesh. The shape
 * functions append three positions and three equal normals per triangle to two parallel lists;
 * Indexed reads them in threes and IndexOf merges equal vectors. UnitMeshOf runs this for all six
 * shapes on its first call and afterwards only looks the mesh up.
 */
#include "frontend/mesh/UnitMeshes.h"

#include <array>
#include <cmath>
#include <cstring>

namespace Frontend {
using namespace Engine;

namespace {

constexpr int kRoundSegments = 20;

// Splits a, b, c, d into triangles a-b-c and a-c-d, which both keep the winding in which the
// corners are given.
void Quad(std::vector<Vector3>& pos, std::vector<Vector3>& nor, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  for (Vector3 v : {a, b, c, a, c, d}) pos.push_back(v);
  for (int i = 0; i < 6; ++i) nor.push_back(n);
}

// Corners run clockwise seen from outside, which a mesher that culls by screen winding relies on.
void Box(std::vector<Vector3>& pos, std::vector<Vector3>& nor) {
  const float h = 0.5f;
  Quad(pos, nor, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  Quad(pos, nor, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  Quad(pos, nor, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  Quad(pos, nor, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  Quad(pos, nor, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  Quad(pos, nor, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
}

void Disc(std::vector<Vector3>& pos, std::vector<Vector3>& nor, float z, Vector3 n) {
  for (int i = 0; i < kRoundSegments; ++i) {
    float a0 = 2 * Mathf::PI * i / kRoundSegments, a1 = 2 * Mathf::PI * (i + 1) / kRoundSegments;
    pos.push_back({0, 0, z});
    pos.push_back({0.5f * std::cos(a0), 0.5f * std::sin(a0), z});
    pos.push_back({0.5f * std::cos(a1), 0.5f * std::sin(a1), z});
    for (int k = 0; k < 3; ++k) nor.push_back(n);
  }
}

void Cylinder(std::vector<Vector3>& pos, std::vector<Vector3>& nor) {
  for (int i = 0; i < kRoundSegments; ++i) {
    float a0 = 2 * Mathf::PI * i / kRoundSegments, a1 = 2 * Mathf::PI * (i + 1) / kRoundSegments;
    Vector3 b0{0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)}, b1{0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)};
    Vector3 t0{b0.x, 0.5f, b0.z}, t1{b1.x, 0.5f, b1.z};
    // Flat side normal at the middle of the segment: segment 0 spans 0° to 18°, so its normal
    // points to 9°.
    float am = (a0 + a1) / 2;
    Quad(pos, nor, b0, t0, t1, b1, {std::cos(am), 0, std::sin(am)});
    // Only the top gets a cap; t1 comes before t0 so that it winds clockwise from above.
    for (Vector3 v : {Vector3{0, 0.5f, 0}, t1, t0}) pos.push_back(v);
    for (int k = 0; k < 3; ++k) nor.push_back({0, 1, 0});
  }
}

void Sphere(std::vector<Vector3>& pos, std::vector<Vector3>& nor) {
  const int rings = 8, segments = 14;
  auto point = [&](int r, int s) {
    float theta = Mathf::PI * r / rings, phi = 2 * Mathf::PI * s / segments;
    return Vector3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                   0.5f * std::sin(theta) * std::sin(phi)};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // At r = 0 both a and d are the top pole, so triangle a-d-c has no area and a-c-b alone
      // shows.
      Vector3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
      Quad(pos, nor, a, d, c, b, ((a + b + c + d) * 0.25f).Normalized());
    }
}

// Index of v in list, appended when new. Bit-exact: corners merge only when every later step
// would give them the same result.
std::uint16_t IndexOf(std::vector<Vector3>& list, Vector3 v) {
  // Comparing bytes keeps 0.0 and -0.0 as two entries. The 16-bit result limits a list to 65536
  // vectors.
  for (std::size_t i = 0; i < list.size(); ++i)
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit-exact on purpose; Vector3 has no padding
    if (std::memcmp(&list[i], &v, sizeof v) == 0) return static_cast<std::uint16_t>(i);
  list.push_back(v);
  return static_cast<std::uint16_t>(list.size() - 1);
}

UnitMesh Indexed(ShapeKind shape) {
  std::vector<Vector3> positions, normals;
  TessellateShape(shape, positions, normals);
  UnitMesh mesh;
  // A box comes in as 36 positions and leaves as 8 corners, 6 normals and 12 triangles.
  for (std::size_t i = 0; i + 2 < positions.size(); i += 3) {
    UnitMesh::Triangle triangle;
    for (int k = 0; k < 3; ++k) triangle.corner[k] = IndexOf(mesh.positions, positions[i + k]);
    triangle.normal = IndexOf(mesh.normals, normals[i]);  // flat: the first corner's normal
    mesh.triangles.push_back(triangle);
  }
  return mesh;
}

}  // namespace

// Appends without clearing, so a caller that wants just this shape passes empty lists.
void TessellateShape(ShapeKind shape, std::vector<Vector3>& positions, std::vector<Vector3>& normals) {
  switch (shape) {
    case ShapeKind::Box:
      Box(positions, normals);
      break;
    case ShapeKind::Quad:
    case ShapeKind::Sprite:
      Quad(positions, normals, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
      break;
    case ShapeKind::Disc:
      Disc(positions, normals, 0, {0, 0, -1});
      break;
    case ShapeKind::Cylinder:
      Cylinder(positions, normals);
      break;
    case ShapeKind::Sphere:
      Sphere(positions, normals);
      break;
  }
}

const UnitMesh& UnitMeshOf(ShapeKind shape) {
  // The shape's value is the index, so the entries must stand in ShapeKind's numeric order; at()
  // throws std::out_of_range beyond the sixth.
  static const std::array<UnitMesh, 6> meshes{Indexed(ShapeKind::Box),      Indexed(ShapeKind::Quad),
                                              Indexed(ShapeKind::Sphere),   Indexed(ShapeKind::Disc),
                                              Indexed(ShapeKind::Cylinder), Indexed(ShapeKind::Sprite)};
  return meshes.at(static_cast<std::size_t>(shape));
}

}  // namespace Frontend
