/*
 * Builds, combines and inverts 4×4 matrices as plain values, with no state kept between calls.
 * Model matrices come from TRS or from its single parts and are chained with Multiply; a
 * projection goes on the left of that chain. MultiplyPoint then carries a point through the result
 * and divides by w. The functions rely on one layout: elements 0-2, 4-6 and 8-10 hold the images
 * of the x, y and z axes, and 12-14 the translation.
 */
#include "engine/math/Matrix.h"

#include <cmath>

namespace Engine::Mat4 {

Matrix4 Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 r{};
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // Row of a times column of b. Order matters: with a = Translate by 5 and b = Scale by 2, x =
      // 1 becomes 2 and then 7; swapped, it becomes 6 and then 12.
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
      r[column * 4 + row] = sum;
    }
  return r;
}

Matrix4 Translate(Vector3 t) {
  Matrix4 m = Identity();
  m[12] = t.x;
  m[13] = t.y;
  m[14] = t.z;
  return m;
}

Matrix4 Scale(Vector3 s) {
  Matrix4 m = Identity();
  m[0] = s.x;
  m[5] = s.y;
  m[10] = s.z;
  return m;
}

Matrix4 Rotate(Quaternion q) {
  // The columns are the rotated unit axes. q is used as given here, whereas TRS normalises its
  // rotation first.
  Vector3 x = q * Vector3::Right(), y = q * Vector3::Up(), z = q * Vector3::Forward();
  return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, 0, 0, 0, 1};
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Quaternion q = rotation.Normalized();
  // Scaling each rotated axis gives the same columns as Rotate times Scale, without the two full
  // multiplications.
  Vector3 x = q * Vector3::Right() * scale.x, y = q * Vector3::Up() * scale.y, z = q * Vector3::Forward() * scale.z;
  return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
}

Matrix4 Inverse(const Matrix4& m) {
  // Cofactor expansion (as in the well-known MESA gluInvertMatrix).
  Matrix4 inv;
  // Each entry is a signed cofactor, already stored at its transposed place, so one division by
  // the determinant at the end completes the inverse.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] -
           m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] +
           m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] -
           m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] +
            m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
            m[8] * m[2] * m[5];
  // Reuses the finished cofactors, so it has to run before they are divided.
  float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // The threshold is absolute. A uniform scale s has determinant s cubed: 1e-6 (1e-18) is still
  // inverted, 1e-7 (1e-21) yields the identity.
  if (std::fabs(det) < 1e-20f) return Identity();
  for (float& v : inv) v /= det;
  return inv;
}

Vector3 MultiplyPoint(const Matrix4& m, Vector3 p) {
  float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // Under Perspective, w is the camera-space z, so a point in the camera's own plane comes back
  // undivided. A point behind the camera has negative w, which mirrors its x and y.
  if (std::fabs(w) < 1e-20f) return {x, y, z};
  return {x / w, y / w, z / w};
}

Vector3 GetPosition(const Matrix4& m) { return {m[12], m[13], m[14]}; }

Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
  // The angle is the full vertical one. At 90 degrees f is 1, so a point at y = 5, z = 5 lands on
  // the top edge, 5 / 5 = 1.
  float f = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
  float depth = farClip - nearClip;
  Matrix4 m{};
  m[0] = f / aspect;
  m[5] = f;
  // With near 1 and far 3 this is 2 and element 14 is -3: z = 1 gives (2 - 3) / 1 = -1, z = 3
  // gives (6 - 3) / 3 = 1.
  m[10] = (farClip + nearClip) / depth;
  // Copies z into w, positive because the camera looks along +z; element 15 stays 0 so that
  // nothing is added to it.
  m[11] = 1;
  m[14] = -2 * farClip * nearClip / depth;
  return m;
}

Matrix4 Orthographic(float halfHeight, float aspect, float nearClip, float farClip) {
  float depth = farClip - nearClip;
  Matrix4 m = Identity();
  m[0] = 1.0f / (halfHeight * aspect);
  m[5] = 1.0f / halfHeight;
  // Near 1 and far 3 give 1 here and -2 in element 14, so z = 1 maps to -1 and z = 3 to 1. The
  // identity's last row keeps w at 1, so size does not change with distance.
  m[10] = 2.0f / depth;
  m[14] = -(farClip + nearClip) / depth;
  return m;
}

}  // namespace Engine::Mat4
