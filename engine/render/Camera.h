#pragma once
// Camera: a view of the world. It looks along its object's forward axis (+Z) with +Y up, either
// orthographically (orthographicSize is half the view's height in world units) or in perspective
// (fieldOfView is the vertical angle in degrees). Its aspect is the screen's width over height.
//
// Point conventions: screen points are pixels from the bottom-left corner, y up, the way input
// reports them; viewport points run 0..1 across the view from the bottom-left; in both, z is the
// distance in front of the camera along its forward axis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/math/Ray.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

class World;

class Camera : public Component {
 public:
  static constexpr const char* MainCameraTag = "MainCamera";

  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  float depth = 0;  // cameras with a higher depth draw later (on top)

  // The first enabled camera tagged "MainCamera" of the current world, or null.
  static Camera* main();
  static Camera* MainOf(World& world);
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4 worldToCameraMatrix() const;
  Matrix4 cameraToWorldMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point, along the view.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // What the front end needs to draw through this camera.
  CameraView View() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<Camera>::Slot registrySlot;  // its place in the world's RenderRegistry
  // Half extents of the view at distance z in front of the camera.
  Vector2 HalfExtentsAt(float z) const;
};

// True when the world box (centre, half extents) overlaps the camera's view volume; a
// conservative test (a box near a corner may count as seen).
bool CanSee(const CameraView& view, float aspect, Vector3 centre, Vector3 halfExtents);

}  // namespace Engine
