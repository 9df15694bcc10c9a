#pragma once
// 4×4 matrix arithmetic for drawing and for colliders: column-major (m[column * 4 + row]), column
// vectors, so Multiply(a, b) applies b first. World and camera space are left-handed: x right,
// y up, z forward (the way a camera looks).
#include <array>

#include "engine/core/Math.h"

namespace Engine {

// Column-major 4×4 matrix (OpenGL convention): m[column * 4 + row].
using Matrix4 = std::array<float, 16>;

}  // namespace Engine

namespace Engine::Mat4 {

Matrix4 Identity();
Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
Matrix4 Translate(Vector3 t);
Matrix4 Scale(Vector3 s);
Matrix4 Rotate(Quaternion q);
// Translation × rotation × scale: a point is scaled, then rotated, then moved.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
// General inverse; the identity for a singular matrix (a zero scale), which then draws nothing useful
// but never produces NaNs.
Matrix4 Inverse(const Matrix4& m);

// With the divide by w (projections).
Vector3 MultiplyPoint(const Matrix4& m, Vector3 p);
// Affine matrices only, no divide.
// Inline: meshers call these for every corner of every shape.
inline Vector3 MultiplyPoint3x4(const Matrix4& m, Vector3 p) {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}
inline Vector3 MultiplyVector(const Matrix4& m, Vector3 v) {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}
Vector3 GetPosition(const Matrix4& m);

// Camera space → clip space. Both map x, y to -1..1 across the view and z from near (-1) to far
// (+1); the perspective one puts camera z in w.
Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);
Matrix4 Orthographic(float halfHeight, float aspect, float nearClip, float farClip);

}  // namespace Engine::Mat4
