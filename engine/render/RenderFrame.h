#pragma once
// The front-end contract: a snapshot of what one frame shows, built by the engine and drawn by a
// front end (SDL window, headless rasteriser). World items are in world space with the camera to
// project them; UI items are already in screen pixels. Plain data: front ends never see objects.
//
// Built by RenderService (engine/render/RenderService.h): the world part from the live renderers,
// particle systems and trails seen through the main camera (WorldCollector), then the UI part.
// Draw order in the world: lower sortOrder first (it already folds in the sorting layer), then
// far to near; particles and trails after the items of their sort order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/math/Matrix.h"

namespace Engine {

class Texture2D;

// Unit shapes in local space, before WorldItem::world: Box — cube from -0.5 to 0.5 on each axis;
// Quad and Sprite — square from -0.5 to 0.5 in the local XY plane, facing -Z; Disc — circle of
// diameter 1 in the local XY plane; Sphere — diameter 1; Cylinder — diameter 1 around local Y,
// height 1 from y -0.5 to 0.5. Y is up in the world, the camera looks along its local +Z.
// A Sprite's uv rectangle maps local (-0.5, -0.5) to (uv.x, uv.y) and (0.5, 0.5) to
// (uv.xMax, uv.yMax); texture v runs upwards (row 0 is the picture's bottom).
enum class ShapeKind { Box, Quad, Sphere, Disc, Cylinder, Sprite };

struct CameraView {
  Vector3 position;
  Quaternion rotation;
  bool orthographic = true;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background = Color::Black();
  // Camera space is x right, y up, z forward (left-handed). projection maps it to clip space
  // with x, y in -1..1 across the view (y up) and z from near (-1) to far (+1); the view's
  // aspect is screenWidth / screenHeight.
  Matrix4 view{};        // world → camera
  Matrix4 projection{};  // camera → clip
  bool operator==(const CameraView&) const = default;
};

struct WorldItem {
  ShapeKind shape = ShapeKind::Box;
  Matrix4 world{};  // local unit shape → world
  Color color = Color::White();
  int sortOrder = 0;
  const Texture2D* texture = nullptr;  // sprites; lives as long as its asset
  Rect uv{0, 0, 1, 1};
  bool operator==(const WorldItem&) const = default;
};

struct Particle {
  Vector3 position;
  float size = 0.1f;
  Color color = Color::White();
  bool operator==(const Particle&) const = default;
};

struct TrailStrip {
  std::vector<Vector3> points;  // oldest first
  float width = 0.2f;
  Color startColor = Color::White();  // at the newest point
  Color endColor = Color::Clear();    // at the oldest point
  int sortOrder = 0;
  bool operator==(const TrailStrip&) const = default;
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct UiItem {
  enum class Kind { Rect, Image, Text } kind = Kind::Rect;
  Rect screenRect;               // pixels, origin top-left, y down
  Color color = Color::White();  // group alpha already applied
  int sortOrder = 0;             // canvas sort order; items draw in vector order within it
  const Texture2D* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  float fillAmount = 1;  // horizontal fill for images
  std::string text;
  int fontSize = 14;  // pixels, already scaled to the screen
  TextAlign align = TextAlign::MiddleCenter;
  bool bold = false;
  bool clipped = false;
  Rect clipRect;
  bool operator==(const UiItem&) const = default;
};

struct RenderFrame {
  std::uint64_t frame = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  bool hasCamera = false;
  CameraView camera;
  std::vector<WorldItem> items;
  std::vector<Particle> particles;
  std::vector<TrailStrip> trails;
  std::vector<UiItem> ui;  // back to front
};

}  // namespace Engine
