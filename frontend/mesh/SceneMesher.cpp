/*
 * Turns a snapshot's world part into a flat list of coloured screen triangles, ordered so that
 * drawing them in sequence gives the right overlap without a depth buffer. Build sets the camera
 * values that Project reads, then items, trails and particles each append triangles together with
 * a group that records their range, sort order and mean depth. Only the groups are sorted, and the
 * triangles are copied out in that order. The buffers are members reused between builds, so a
 * mesher handles one build at a time.
 */
#include "frontend/mesh/SceneMesher.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix.h"
#include "frontend/mesh/UnitMeshes.h"

namespace Frontend {
using namespace Engine;

namespace {

const Vector3 kSun = Vector3{0.35f, 1.0f, -0.45f}.Normalized();  // towards the light
constexpr float kAmbient = 0.5f;

// Quaternion * vector, written out so it inlines: the same operations in the same order as the
// engine's, so every corner lands on the same pixel as before.
inline Vector3 Rotate(const Quaternion& q, Vector3 v) {
  // Holds only for a unit quaternion, which is why Build normalises the camera's rotation before
  // inverting it.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

// Flat shapes have no inside to hide, so they are drawn from both sides, while faces of the others
// that look away are dropped.
bool IsFlat(ShapeKind shape) {
  return shape == ShapeKind::Quad || shape == ShapeKind::Disc || shape == ShapeKind::Sprite;
}

}  // namespace

bool SceneMesher::Project(Vector3 world, Vector2& screen, float& depth) const {
  // Into camera space, where z is the distance along the view direction. That z, not the
  // straight-line distance, is the depth the groups are sorted by.
  Vector3 c = Rotate(inverseRotation, world - camera->position);
  depth = c.z;
  float nx, ny;
  if (camera->orthographic) {
    nx = c.x / (orthographicHalf * aspect);
    ny = c.y / orthographicHalf;
  } else {
    // Dividing by a depth near zero or behind the camera would throw the point far off or mirror
    // it, so the corner is reported as not visible. The orthographic branch does not divide by
    // depth and rejects nothing.
    if (c.z < camera->nearClip) return false;
    const float depthScale = c.z * tanHalfFov;
    nx = c.x / (depthScale * aspect);
    ny = c.y / depthScale;
  }
  // Maps -1..1 to the viewport and flips y: in a 400 × 800 field at the origin, nx = 0.5 and ny =
  // 0.5 land on x = 300, y = 200.
  screen = {viewport.x + (nx * 0.5f + 0.5f) * viewport.width, viewport.y + (0.5f - ny * 0.5f) * viewport.height};
  return true;
}

Color SceneMesher::Shade(Color base, Vector3 normal) const {
  // The normal must have unit length. A face towards the sun gets light 1, one side-on or turned
  // away gets 0.5.
  float light = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal, kSun));
  return {std::min(1.0f, base.r * light), std::min(1.0f, base.g * light), std::min(1.0f, base.b * light), base.a};
}

bool SceneMesher::EmitTriangle(const Corner* const c[3], Color color, bool cull, float& depthSum) {
  // A triangle with any corner in front of the near plane is dropped whole; nothing is clipped
  // here.
  if (!c[0]->visible || !c[1]->visible || !c[2]->visible) return false;
  ScreenTriangle tri;
  for (int i = 0; i < 3; ++i) tri.v[i] = {c[i]->screen.x, c[i]->screen.y, color};
  // Screen-space winding tells which faces look at the camera (y grows downwards).
  float area =
      (tri.v[1].x - tri.v[0].x) * (tri.v[2].y - tri.v[0].y) - (tri.v[2].x - tri.v[0].x) * (tri.v[1].y - tri.v[0].y);
  // Corners (0,0), (10,0), (0,10) give 100 and stay; swapping the last two gives -100, a back
  // face. Triangles seen exactly edge-on give 0 and go too.
  if (cull && area <= 0) return false;
  triangles.push_back(tri);
  float depth = 0;
  for (int i = 0; i < 3; ++i) depth += c[i]->depth;
  depthSum += depth / 3;
  return true;
}

void SceneMesher::CloseGroup(Group group, float depthSum) {
  // A group with nothing drawn is left out, which also avoids dividing by zero below.
  if (group.count == 0) return;
  group.depth = depthSum / static_cast<float>(group.count);
  groups.push_back(group);
}

void SceneMesher::EmitFaces(const Face* faces, std::size_t count, Color color, int sortOrder) {
  // The range starts at the present end of triangles, so a group's triangles must be emitted
  // without another group's in between.
  Group group{0, sortOrder, triangles.size(), 0};
  float depthSum = 0;
  Corner projected[3];
  const Corner* const refs[3] = {&projected[0], &projected[1], &projected[2]};
  for (std::size_t f = 0; f < count; ++f) {
    for (int i = 0; i < 3; ++i) projected[i].visible = Project(faces[f].p[i], projected[i].screen, projected[i].depth);
    group.count += EmitTriangle(refs, Shade(color, faces[f].normal), false, depthSum);
  }
  CloseGroup(group, depthSum);
}

void SceneMesher::AddItem(const WorldItem& item) {
  const UnitMesh& mesh = UnitMeshOf(item.shape);
  corners.resize(mesh.positions.size());
  // Each shared corner is projected once here and then looked up by index for every triangle that
  // uses it.
  for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    corners[i].visible =
        Project(Mat4::MultiplyPoint3x4(item.world, mesh.positions[i]), corners[i].screen, corners[i].depth);
  shades.resize(mesh.normals.size());
  // Normalised again because the item's scale changes the normal's length, which would change the
  // light.
  for (std::size_t i = 0; i < mesh.normals.size(); ++i)
    shades[i] = Shade(item.color, Mat4::MultiplyVector(item.world, mesh.normals[i]).Normalized());
  Group group{0, item.sortOrder, triangles.size(), 0};
  float depthSum = 0;
  const bool cull = !IsFlat(item.shape);
  for (const UnitMesh::Triangle& t : mesh.triangles) {
    const Corner* const refs[3] = {&corners[t.corner[0]], &corners[t.corner[1]], &corners[t.corner[2]]};
    group.count += EmitTriangle(refs, shades[t.normal], cull, depthSum);
  }
  CloseGroup(group, depthSum);
}

void SceneMesher::AddParticles(const RenderFrame& frame) {
  Vector3 right = camera->rotation * Vector3::Right(), up = camera->rotation * Vector3::Up();
  Vector3 facing = -(camera->rotation * Vector3::Forward());
  for (const Particle& p : frame.particles) {
    // Half the size to each side of the centre, along the camera's own axes, so the square always
    // faces the camera.
    Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const Face quad[2] = {{{p.position - r - u, p.position + r + u, p.position - r + u}, facing},
                          {{p.position - r - u, p.position + r - u, p.position + r + u}, facing}};
    // Each particle is a group of its own, so it sorts by its own depth among the items of sort
    // order 0.
    EmitFaces(quad, 2, p.color, 0);
  }
}

void SceneMesher::AddTrail(const TrailStrip& trail) {
  // Fewer than two points make no segment; this also keeps n - 1 from being zero in the fade
  // below.
  if (trail.points.size() < 2) return;
  scratch.clear();
  std::size_t n = trail.points.size();
  Vector3 viewDir = camera->rotation * Vector3::Forward();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Vector3 a = trail.points[i], b = trail.points[i + 1];
    // Perpendicular to both the segment and the view, so the ribbon turns its width to the camera.
    Vector3 side = Vector3::Cross(b - a, viewDir).Normalized() * (trail.width * 0.5f);
    // The fixed upward normal gives every segment the same light, whichever way the ribbon turns.
    scratch.push_back({{a - side, a + side, b + side}, Vector3::Up()});
    scratch.push_back({{a - side, b + side, b - side}, Vector3::Up()});
  }
  // Colour fades along the strip: emit each segment with its own colour.
  for (std::size_t i = 0; i < scratch.size(); i += 2) {
    // Five points make four segments with t = 0, 0.25, 0.5 and 0.75: the first has endColor, and
    // the last comes close to startColor without reaching it.
    float t = static_cast<float>(i / 2) / static_cast<float>(n - 1);
    EmitFaces(&scratch[i], 2, Color::Lerp(trail.endColor, trail.startColor, t), 0);
  }
}

void SceneMesher::Build(const RenderFrame& frame, const Rect& vp, std::vector<ScreenTriangle>& out) {
  out.clear();
  if (!frame.hasCamera) return;
  // Points into the caller's frame, so it is good only while that frame lives; every build sets it
  // anew.
  camera = &frame.camera;
  viewport = vp;
  aspect = vp.height > 0 ? vp.width / vp.height : 1;
  inverseRotation = Quaternion::Inverse(camera->rotation.Normalized());
  tanHalfFov = std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f);
  // The lower bound keeps Project from dividing by zero when the size is zero or negative.
  orthographicHalf = std::max(camera->orthographicSize, 1e-4f);
  triangles.clear();
  groups.clear();
  for (const WorldItem& item : frame.items) AddItem(item);
  for (const TrailStrip& trail : frame.trails) AddTrail(trail);
  // The order of these calls decides ties: the sort is stable, so at equal sort order and depth
  // items come first, then trails, then particles on top.
  AddParticles(frame);
  // Painter's order: lower sort order first, then far to near.
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.depth > b.depth;
  });
  out.reserve(triangles.size());
  for (const Group& g : groups)
    out.insert(out.end(), triangles.begin() + static_cast<std::ptrdiff_t>(g.first),
               triangles.begin() + static_cast<std::ptrdiff_t>(g.first + g.count));
}

}  // namespace Frontend
