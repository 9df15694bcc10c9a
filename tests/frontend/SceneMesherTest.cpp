// The scene mesher against the straightforward way it replaced (every triangle corner
// tessellated, transformed and projected on its own): the same triangles, bit for bit, in the
// same order, for every shape kind under both cameras, with trails, particles and corners behind
// the camera. Front ends draw exactly what they drew before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/math/Matrix.h"
#include "frontend/mesh/SceneMesher.h"
#include "frontend/mesh/UnitMeshes.h"

namespace {
using namespace Engine;
using Frontend::ScreenTriangle;

// The earlier mesher, kept as the reference.
class ReferenceMesher {
 public:
  // Appends to `groups` without emptying it, so each frame takes a fresh mesher. Items, trails and
  // particles are emitted in that order, which settles ties in the sort below.
  std::vector<ScreenTriangle> Build(const RenderFrame& frame, const Rect& vp) {
    camera = &frame.camera;
    viewport = vp;
    // A viewport of no height gets aspect 1 instead of a division by zero.
    aspect = vp.height > 0 ? vp.width / vp.height : 1;
    inverse = Quaternion::Inverse(camera->rotation.Normalized());
    for (const WorldItem& item : frame.items) {
      std::vector<Vector3> pos, nor;
      Frontend::TessellateShape(item.shape, pos, nor);
      std::vector<Face> faces;
      // Every three positions form one face, lit by the normal of its first corner alone, so
      // shading is flat across a triangle.
      for (std::size_t i = 0; i + 2 < pos.size(); i += 3)
        faces.push_back({{Mat4::MultiplyPoint3x4(item.world, pos[i]), Mat4::MultiplyPoint3x4(item.world, pos[i + 1]),
                          Mat4::MultiplyPoint3x4(item.world, pos[i + 2])},
                         Mat4::MultiplyVector(item.world, nor[i]).Normalized()});
      // These shapes show both sides; the others lose the faces turned away from the camera.
      bool flat = item.shape == ShapeKind::Quad || item.shape == ShapeKind::Disc || item.shape == ShapeKind::Sprite;
      Emit(faces, item.color, item.sortOrder, !flat);
    }
    for (const TrailStrip& trail : frame.trails) {
      std::size_t n = trail.points.size();
      Vector3 viewDir = camera->rotation * Vector3::Forward();
      // A trail of fewer than two points draws nothing, which also keeps `n - 1` below from being
      // zero.
      for (std::size_t i = 0; i + 1 < n; ++i) {
        Vector3 a = trail.points[i], b = trail.points[i + 1];
        // Square to both the segment and the view direction, so the strip turns its width to the
        // camera.
        Vector3 side = Vector3::Cross(b - a, viewDir).Normalized() * (trail.width * 0.5f);
        // One colour per segment, starting from `endColor`: four points give t = 0, 1/3 and 2/3,
        // so the last segment stops short of `startColor`.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        Emit({{{a - side, a + side, b + side}, Vector3::Up()}, {{a - side, b + side, b - side}, Vector3::Up()}},
             Color::Lerp(trail.endColor, trail.startColor, t), 0, false);
      }
    }
    Vector3 right = camera->rotation * Vector3::Right(), up = camera->rotation * Vector3::Up();
    Vector3 facing = -(camera->rotation * Vector3::Forward());
    for (const Particle& p : frame.particles) {
      Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
      Emit({{{p.position - r - u, p.position + r + u, p.position - r + u}, facing},
            {{p.position - r - u, p.position + r - u, p.position + r + u}, facing}},
           p.color, 0, false);
    }
    // Lower `sortOrder` first, then far to near. The sort has to be stable: groups equal in both
    // keep the order they were emitted in, and the test compares order too.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
      return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.depth > b.depth;
    });
    std::vector<ScreenTriangle> out;
    for (const Group& g : groups) out.insert(out.end(), g.triangles.begin(), g.triangles.end());
    return out;
  }

 private:
  struct Face {
    Vector3 p[3];
    Vector3 normal;
  };
  struct Group {
    float depth;
    int sortOrder;
    std::vector<ScreenTriangle> triangles;
  };
  // `depth` is set even when the result is false; `screen` is not. Only the perspective branch can
  // reject a point.
  bool Project(Vector3 world, Vector2& screen, float& depth) const {
    Vector3 c = inverse * (world - camera->position);
    depth = c.z;
    float nx, ny;
    if (camera->orthographic) {
      // The floor keeps a camera size of zero from dividing by zero.
      float half = std::max(camera->orthographicSize, 1e-4f);
      nx = c.x / (half * aspect);
      ny = c.y / half;
    } else {
      if (c.z < camera->nearClip) return false;
      float t = std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f);
      nx = c.x / (c.z * t * aspect);
      ny = c.y / (c.z * t);
    }
    // Maps -1..1 onto the viewport with y turned downwards: in a viewport at (10, 20) of 540x960,
    // the view's centre lands on (280, 500).
    screen = {viewport.x + (nx * 0.5f + 0.5f) * viewport.width, viewport.y + (0.5f - ny * 0.5f) * viewport.height};
    return true;
  }
  // Light runs from 0.5 for faces turned away from the sun to 1 for those facing it; a normal
  // straight up gets about 0.93. Alpha is left alone.
  Color Shade(Color base, Vector3 normal) const {
    const Vector3 sun = Vector3{0.35f, 1.0f, -0.45f}.Normalized();
    float light = 0.5f + 0.5f * std::max(0.0f, Vector3::Dot(normal, sun));
    return {std::min(1.0f, base.r * light), std::min(1.0f, base.g * light), std::min(1.0f, base.b * light), base.a};
  }
  // Each call makes at most one group, sorted as a whole, so triangles inside it stay in face
  // order.
  void Emit(const std::vector<Face>& faces, Color color, int sortOrder, bool cull) {
    Group group{0, sortOrder, {}};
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
      // One rejected corner drops the whole triangle; nothing is clipped at the near plane.
      if (!visible) continue;
      // Twice the signed area. With y pointing down, a positive value means the corners run
      // clockwise on screen, which counts as the front.
      float area =
          (tri.v[1].x - tri.v[0].x) * (tri.v[2].y - tri.v[0].y) - (tri.v[2].x - tri.v[0].x) * (tri.v[1].y - tri.v[0].y);
      if (cull && area <= 0) continue;
      group.triangles.push_back(tri);
      depthSum += depth / 3;
    }
    if (group.triangles.empty()) return;
    // The mean depth of the triangles kept, so culled faces do not shift the group's place in the
    // order.
    group.depth = depthSum / static_cast<float>(group.triangles.size());
    groups.push_back(std::move(group));
  }

  // Borrowed from the frame given to `Build`, which must outlive its use.
  const CameraView* camera = nullptr;
  Rect viewport;
  float aspect = 1;
  Quaternion inverse;
  std::vector<Group> groups;
};

RenderFrame Scene(bool orthographic) {
  RenderFrame frame;
  frame.hasCamera = true;
  frame.camera.position = {0.3f, 9, -7};
  frame.camera.rotation = Quaternion::Euler(55, 4, 0);
  frame.camera.orthographic = orthographic;
  frame.camera.orthographicSize = 6;
  frame.camera.fieldOfView = 40;
  const ShapeKind kinds[] = {ShapeKind::Box,  ShapeKind::Quad,     ShapeKind::Sphere,
                             ShapeKind::Disc, ShapeKind::Cylinder, ShapeKind::Sprite};
  int n = 0;
  // `n` runs on through both loops, 0 to 62, varying shape, pose, scale and colour.
  for (int x = -3; x <= 3; ++x)
    for (int z = -3; z <= 5; ++z, ++n) {
      WorldItem item;
      item.shape = kinds[n % 6];
      item.world = Mat4::TRS({x * 1.1f, 0.2f * (n % 3), z * 1.3f}, Quaternion::Euler(n * 7.0f, n * 13.0f, n * 3.0f),
                             {0.9f + 0.05f * (n % 4), 0.4f + 0.1f * (n % 5), 0.8f});
      item.color = Color(0.1f * (n % 10), 0.8f, 0.3f, 1);
      // Nine items go to the earlier layer. As 7 and 6 share no factor, they include every shape
      // kind.
      item.sortOrder = n % 7 == 0 ? -5 : 0;
      frame.items.push_back(item);
    }
  WorldItem behind;  // partly behind the camera: those triangles drop out
  // Only the perspective pass rejects corners here; the orthographic one has no near test.
  behind.world = Mat4::TRS({0.3f, 9, -7.2f}, Quaternion::Euler(0, 0, 0), {3, 3, 3});
  frame.items.push_back(behind);
  frame.trails.push_back({{{0, 0.1f, 0}, {0.5f, 0.1f, 0.4f}, {1.2f, 0.1f, 0.5f}, {1.9f, 0.1f, 1.6f}}, 0.3f});
  frame.particles = {{{0, 1, 1}, 0.2f, Color(1, 0.9f, 0.2f, 1)}, {{-1, 2, 3}, 0.15f, Color(0.9f, 1, 0.3f, 0.5f)}};
  return frame;
}

TEST(SceneMesher, DrawsExactlyWhatTheCornerByCornerMesherDrew) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    const RenderFrame frame = Scene(orthographic);
    const Rect viewport(10, 20, 540, 960);
    const std::vector<ScreenTriangle> expected = ReferenceMesher().Build(frame, viewport);
    Frontend::SceneMesher mesher;
    std::vector<ScreenTriangle> got;
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the mesher's buffers
      mesher.Build(frame, viewport, got);
      ASSERT_EQ(got.size(), expected.size());
      ASSERT_GT(got.size(), 500u);
      // Compares raw bytes, so even a rounding difference fails. The size check above keeps the
      // read inside both arrays.
      EXPECT_EQ(std::memcmp(got.data(), expected.data(), got.size() * sizeof(ScreenTriangle)), 0);
    }
  }
}

TEST(SceneMesher, NoCameraGivesNothing) {
  RenderFrame frame = Scene(false);
  frame.hasCamera = false;
  // Starts with three triangles to show that `Build` empties what it was given.
  std::vector<ScreenTriangle> out(3);
  Frontend::SceneMesher().Build(frame, Rect(0, 0, 10, 10), out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
