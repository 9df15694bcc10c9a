/*
 * Camera maths rests on one picture: a point in camera space, with z as the distance forward,
 * compared with the half size of the view at that z. HalfExtentsAt gives that size, and the
 * viewport, screen and ray conversions all build on it, going through viewport space. Enabled
 * cameras list themselves in their world's RenderRegistry, which the static lookups walk. View()
 * copies the settings and matrices into a CameraView, so CanSee can test boxes without the
 * component.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

Camera* Camera::main() { return MainOf(World::Current()); }

// The registry keeps the order of enabling, so among several tagged cameras the one enabled
// longest ago wins; switching it off and on puts it behind the others.
Camera* Camera::MainOf(World& world) {
  for (Camera* camera : world.Service<RenderRegistry>().cameras)
    if (camera->IsActiveAndEnabled() && camera->gameObject().CompareTag(MainCameraTag)) return camera;
  return nullptr;
}

// In order of enabling; depth plays no part here.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> found;
  for (Camera* camera : World::Current().Service<RenderRegistry>().cameras)
    if (camera->IsActiveAndEnabled()) found.push_back(camera);
  return found;
}

void Camera::OnEnable() { gameObject().world().Service<RenderRegistry>().cameras.Add(this, registrySlot); }
void Camera::OnDisable() { gameObject().world().Service<RenderRegistry>().cameras.Remove(registrySlot); }

// At least 1, so a screen size of 0 cannot make aspect() or ScreenToViewportPoint divide by zero.
int Camera::pixelWidth() const { return std::max(1, gameObject().world().App().screenWidth); }
int Camera::pixelHeight() const { return std::max(1, gameObject().world().App().screenHeight); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4 Camera::cameraToWorldMatrix() const {
  // A camera's scale never changes what it sees.
  return Mat4::TRS(transform().position(), transform().rotation(), Vector3::One());
}

Matrix4 Camera::worldToCameraMatrix() const { return Mat4::Inverse(cameraToWorldMatrix()); }

Matrix4 Camera::projectionMatrix() const {
  return orthographic ? Mat4::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                      : Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// An orthographic view ignores z. In perspective the size grows with z: 60 degrees at z = 10 gives
// a half height of about 5.77. A negative z gives negative extents.
Vector2 Camera::HalfExtentsAt(float z) const {
  float halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {halfHeight * aspect(), halfHeight};
}

// With orthographicSize 5 and aspect 2, a point 5 to the right has half.x = 10 and lands at x =
// 0.75. Behind a perspective camera x and y come out mirrored, so check that z is positive before
// using them.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = Quaternion::Inverse(transform().rotation().Normalized()) * (world - transform().position());
  Vector2 half = HalfExtentsAt(local.z);
  // A point level with a perspective camera has no projection; report the view's centre line.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtentsAt(viewport.z);
  Vector3 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
  return transform().position() + transform().rotation().Normalized() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The z passed in is ignored. In perspective the direction runs from the eye to the near plane, so
// nearClipPlane must not be 0.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward()};
  return {nearPoint, nearPoint - transform().position()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// The projection has the current aspect built in, so take a new view after the screen is resized.
CameraView Camera::View() const {
  CameraView view;
  view.position = transform().position();
  view.rotation = transform().rotation().Normalized();
  view.orthographic = orthographic;
  view.orthographicSize = orthographicSize;
  view.fieldOfView = fieldOfView;
  view.nearClip = nearClipPlane;
  view.farClip = farClipPlane;
  view.background = backgroundColor;
  view.view = worldToCameraMatrix();
  view.projection = projectionMatrix();
  return view;
}

bool CanSee(const CameraView& view, float aspect, Vector3 centre, Vector3 halfExtents) {
  // Test the box's bounding sphere against the view's planes, in camera space.
  float radius = halfExtents.Magnitude();
  Vector3 c = Quaternion::Inverse(view.rotation) * (centre - view.position);
  if (c.z + radius < view.nearClip || c.z - radius > view.farClip) return false;
  if (view.orthographic) {
    float h = view.orthographicSize;
    return std::fabs(c.x) <= h * aspect + radius && std::fabs(c.y) <= h + radius;
  }
  float t = std::tan(view.fieldOfView * Mathf::Deg2Rad * 0.5f);
  // Distance from a side plane through the apex: the plane's normal is (1, 0, -t·aspect) normalised.
  auto outside = [&](float coordinate, float slope) {
    float norm = std::sqrt(1 + slope * slope);
    // With slope 1, z = 10 and x = 12 the distance is 2 / 1.41, about 1.41: radius 1 is outside,
    // radius 2 is seen.
    return (std::fabs(coordinate) - slope * c.z) / norm > radius;
  };
  return !outside(c.x, t * aspect) && !outside(c.y, t);
}

}  // namespace Engine
