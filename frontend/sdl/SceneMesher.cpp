/*
 * Converts a frame into coloured screen triangles ordered for painting back to front. AddItem
 * tessellates a shape and moves it into world space, AddTrail and AddParticles build their faces
 * from the camera's axes, and all three hand them to EmitFaces, which projects, shades and perhaps
 * culls them. One EmitFaces call makes at most one group, the unit that Build sorts by sort order
 * and mean depth. The methods share scratch as a work buffer and read the camera, viewport, aspect
 * and inverse rotation, so Build sets these before it calls them.
 */
#include "frontend/sdl/SceneMesher.h"

#include <algorithm>
#include <cmath>

namespace Frontend {
using namespace Engine;

namespace {

const Vector3 kSun = Vector3{0.35f, 1.0f, -0.45f}.Normalized();  // towards the light
// Light ranges from 0.5 on faces turned away from the sun to 1 on those facing it.
constexpr float kAmbient = 0.5f;
// 18° per segment: a disc has 20 triangles, a cylinder 60 (two for the side and one for the top,
// per segment).
constexpr int kRoundSegments = 20;

void Quad(std::vector<Vector3>& pos, std::vector<Vector3>& nor, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  for (Vector3 v : {a, b, c, a, c, d}) pos.push_back(v);
  for (int i = 0; i < 6; ++i) nor.push_back(n);
}

// The corner order of each face is clockwise from outside; reversing one would make EmitFaces cull
// the face when it looks at the camera.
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
    // The middle angle gives the flat side its outward normal.
    float am = (a0 + a1) / 2;
    Quad(pos, nor, b0, t0, t1, b1, {std::cos(am), 0, std::sin(am)});
    for (Vector3 v : {Vector3{0, 0.5f, 0}, t1, t0}) pos.push_back(v);
    for (int k = 0; k < 3; ++k) nor.push_back({0, 1, 0});
  }
}

void Sphere(std::vector<Vector3>& pos, std::vector<Vector3>& nor) {
  const int rings = 8, segments = 14;
  auto point = [&](int r, int s) {
    // theta runs from the top pole (r = 0) to the bottom one (r = 8), phi once around the y axis.
    float theta = Mathf::PI * r / rings, phi = 2 * Mathf::PI * s / segments;
    return Vector3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                   0.5f * std::sin(theta) * std::sin(phi)};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      Vector3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
      // Both halves share one normal, from the centre through the mean of the four corners; the
      // order a, d, c, b faces outwards.
      Quad(pos, nor, a, d, c, b, ((a + b + c + d) * 0.25f).Normalized());
    }
}

}  // namespace

// Adds to whatever the lists hold, so AddItem clears them first.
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

// Column-major: m[12] to m[14] are the translation. The bottom row is not read, so the matrix must
// be affine.
Vector3 TransformPoint(const Matrix4& m, Vector3 p) {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves the translation out, as a direction has no place. Scale still changes its length, so
// AddItem normalizes the result.
Vector3 TransformDirection(const Matrix4& m, Vector3 d) {
  return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
          m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

bool SceneMesher::Project(Vector3 world, Vector2& screen, float& depth) const {
  Vector3 c = inverseRotation * (world - camera->position);
  depth = c.z;
  float nx, ny;
  if (camera->orthographic) {
    float half = std::max(camera->orthographicSize, 1e-4f);
    nx = c.x / (half * aspect);
    ny = c.y / half;
  } else {
    if (c.z < camera->nearClip) return false;
    // fieldOfView is the vertical angle. At 90° t is 1, so with aspect 1 the camera-space point
    // (1, 1, 2) gives nx = ny = 0.5: three quarters across, one quarter down.
    float t = std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f);
    nx = c.x / (c.z * t * aspect);
    ny = c.y / (c.z * t);
  }
  screen = {viewport.x + (nx * 0.5f + 0.5f) * viewport.width, viewport.y + (0.5f - ny * 0.5f) * viewport.height};
  return true;
}

Color SceneMesher::Shade(Color base, Vector3 normal) const {
  float light = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal, kSun));
  return {std::min(1.0f, base.r * light), std::min(1.0f, base.g * light), std::min(1.0f, base.b * light), base.a};
}

void SceneMesher::EmitFaces(const std::vector<Face>& faces, Color color, int sortOrder, bool cull) {
  // An index, not a pointer, marks the start, as triangles may reallocate while it grows.
  Projected group{0, sortOrder, triangles.size(), 0};
  float depthSum = 0;
  for (const Face& face : faces) {
    ScreenTriangle tri;
    bool visible = true;
    float depth = 0;
    for (int i = 0; i < 3; ++i) {
      Vector2 s;
      float d;
      if (!Project(face.p[i], s, d)) visible = false;
      tri.v[i] = {s.x, s.y, Shade(color, face.normal)};
      depth += d;
    }
    // One corner before the near plane drops the whole face; it is not cut at the plane.
    if (!visible) continue;
    // Screen-space winding tells which faces look at the camera (y grows downwards).
    float area =
        (tri.v[1].x - tri.v[0].x) * (tri.v[2].y - tri.v[0].y) - (tri.v[2].x - tri.v[0].x) * (tri.v[1].y - tri.v[0].y);
    if (cull && area <= 0) continue;
    triangles.push_back(tri);
    depthSum += depth / 3;
    ++group.count;
  }
  if (group.count == 0) return;
  group.depth = depthSum / static_cast<float>(group.count);
  groups.push_back(group);
}

void SceneMesher::AddItem(const WorldItem& item) {
  // Kept between calls to reuse their memory, one pair per thread.
  static thread_local std::vector<Vector3> positions, normals;
  positions.clear();
  normals.clear();
  TessellateShape(item.shape, positions, normals);
  scratch.clear();
  for (std::size_t i = 0; i + 2 < positions.size(); i += 3) {
    Face f;
    for (int k = 0; k < 3; ++k) f.p[k] = TransformPoint(item.world, positions[i + k]);
    f.normal = TransformDirection(item.world, normals[i]).Normalized();
    scratch.push_back(f);
  }
  // These have a single layer, so culling would make them vanish from one side.
  bool flat = item.shape == ShapeKind::Quad || item.shape == ShapeKind::Disc || item.shape == ShapeKind::Sprite;
  EmitFaces(scratch, item.color, item.sortOrder, !flat);
}

void SceneMesher::AddParticles(const RenderFrame& frame) {
  Vector3 right = camera->rotation * Vector3::Right(), up = camera->rotation * Vector3::Up();
  Vector3 facing = -(camera->rotation * Vector3::Forward());
  for (const Particle& p : frame.particles) {
    scratch.clear();
    Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    scratch.push_back({{p.position - r - u, p.position + r + u, p.position - r + u}, facing});
    scratch.push_back({{p.position - r - u, p.position + r - u, p.position + r + u}, facing});
    EmitFaces(scratch, p.color, 0, false);
  }
}

void SceneMesher::AddTrail(const TrailStrip& trail) {
  if (trail.points.size() < 2) return;
  scratch.clear();
  std::size_t n = trail.points.size();
  Vector3 viewDir = camera->rotation * Vector3::Forward();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Vector3 a = trail.points[i], b = trail.points[i + 1];
    // side is perpendicular to both the segment and the view, which turns the strip's width
    // towards the camera.
    Vector3 side = Vector3::Cross(b - a, viewDir).Normalized() * (trail.width * 0.5f);
    scratch.push_back({{a - side, a + side, b + side}, Vector3::Up()});
    scratch.push_back({{a - side, b + side, b - side}, Vector3::Up()});
  }
  // Colour fades along the strip: emit each segment with its own colour.
  for (std::size_t i = 0; i < scratch.size(); i += 2) {
    // With 3 points the two segments get t = 0 (endColor) and t = 0.5 (halfway to startColor).
    float t = static_cast<float>(i / 2) / static_cast<float>(n - 1);
    std::vector<Face> segment{scratch[i], scratch[i + 1]};
    EmitFaces(segment, Color::Lerp(trail.endColor, trail.startColor, t), 0, false);
  }
}

void SceneMesher::Build(const RenderFrame& frame, const Rect& vp, std::vector<ScreenTriangle>& out) {
  out.clear();
  if (!frame.hasCamera) return;
  camera = &frame.camera;
  viewport = vp;
  // A viewport without height gets aspect 1 instead of a division by zero.
  aspect = vp.height > 0 ? vp.width / vp.height : 1;
  inverseRotation = Quaternion::Inverse(camera->rotation.Normalized());
  triangles.clear();
  groups.clear();
  for (const WorldItem& item : frame.items) AddItem(item);
  for (const TrailStrip& trail : frame.trails) AddTrail(trail);
  AddParticles(frame);
  // Painter's order: lower sort order first, then far to near.
  std::stable_sort(groups.begin(), groups.end(), [](const Projected& a, const Projected& b) {
    // Trails and particles have sort order 0, so they mix by depth with items of that order.
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.depth > b.depth;
  });
  out.reserve(triangles.size());
  for (const Projected& g : groups)
    for (std::size_t i = 0; i < g.count; ++i) out.push_back(triangles[g.first + i]);
}

}  // namespace Frontend
