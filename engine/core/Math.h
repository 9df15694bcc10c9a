/*
 * Supplies scalar helpers and small value types whose operators return new values, with compound
 * assignments built on the binary ones. Blends clamp t to 0..1 except where the name says
 * Unclamped. Normalizing a vector no longer than 1e-5 gives zero instead of dividing by almost
 * nothing. Equality is exact for vectors, colours and rectangles but has a tolerance for
 * quaternions. The hash at the end lets Vector2Int be a key in unordered containers.
 */
#pragma once
// The engine's math values: float and integer vectors, quaternions (degrees at the surface,
// Euler order Z, X, Y as the content was authored), RGBA colours and rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the rounding step near 1, so it is far too small to serve as a
// tolerance by itself.
inline constexpr float Epsilon = 1.17549435e-38f;
// std::clamp requires lo <= hi; swapped bounds are undefined behaviour.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Goes past the ends for t outside 0..1: LerpUnclamped(0, 10, 1.5) is 15.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 rather than dividing by zero. A descending range works too: InverseLerp(10,
// 0, 2.5) is 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Lands exactly on target once it is within maxDelta, so repeated steps end there instead of
// swinging around it. A negative maxDelta moves away from target.
inline float MoveTowards(float current, float target, float maxDelta) {
  return std::fabs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}
// The tolerance grows with the larger magnitude: at 1000 it is 0.001. Near zero only the tiny
// absolute floor remains, so 0 and 1e-7 are not approximately equal.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// floor rather than fmod brings negative input into range: Repeat(-1, 3) is 2. The clamp catches
// rounding at the ends. length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Rises to length and falls back over a period of twice length: PingPong(5, 3) wraps 5 within 6,
// then gives 3 - |5 - 3| = 1.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
// Rounds toward negative infinity, where a plain cast would cut toward zero: -0.5 gives -1, not 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison of the members; values that went through arithmetic may differ in the last
  // bits and compare unequal.
  constexpr bool operator==(const Vector2&) const = default;
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Callers can test the result against zero to learn that there was no usable direction.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Widening sets z to 0 and loses nothing, so it is implicit; the way back drops z and has to be
  // written out as a cast.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as the content expects
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of operands sets the sign: Cross(Up(), Forward()) is Right(), and swapping them
  // gives Left(). LookRotation relies on this to build its axes.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Moves along the straight line to target, so the axes arrive together: from the origin to (3,
  // 4, 0) with maxDelta 2, m is 5 and the result is (1.2, 1.6, 0).
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // The m == 0 test matters when maxDelta is negative, since the first test then fails and d / m
    // would divide by zero.
    return (m <= maxDelta || m == 0) ? target : current + d / m * maxDelta;
  }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector2Int {
  std::int32_t x = 0, y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(std::int32_t x, std::int32_t y) : x(x), y(y) {}
  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator*(std::int32_t s) const { return {x * s, y * s}; }
  Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
  constexpr bool operator==(const Vector2Int&) const = default;
  // Orders by x, then by y, so (1, 5) comes before (2, 0). This is enough for keys in ordered
  // containers.
  constexpr auto operator<=>(const Vector2Int&) const = default;
  constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

struct Vector3Int {
  std::int32_t x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(std::int32_t x, std::int32_t y, std::int32_t z = 0) : x(x), y(y), z(z) {}
  constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr bool operator==(const Vector3Int&) const = default;
};

// A rotation, the identity by default. The rotation operations assume unit length, which the
// constructor does not enforce; call Normalized() on components set by hand.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  // Rotation by z degrees about Z, then x about X, then y about Y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b);
  // Negating the vector part inverts only a unit quaternion, as there is no division by the
  // squared length.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  Quaternion Normalized() const;
  Vector3 EulerAngles() const;  // degrees in [0, 360)
  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;
  // For unit quaternions this accepts tiny differences, but the sign counts: q and -q compare
  // unequal even though Angle between them is 0.
  bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
};

// Channels are plain floats where 1 is full strength; nothing here clamps them, so products and
// sums may leave 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // From 0xRRGGBB and an alpha.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Each shift brings one byte to the bottom and the mask drops the rest, so bits above the low
    // 24 are ignored: 0xFF8000 gives about (1, 0.502, 0).
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static Color Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included: two colours at alpha 0.5 give 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// x and y are the corner with the smallest coordinates as long as width and height are not
// negative; the tests below count on that.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 Size() const { return {width, height}; }
  // The low edges belong to the rectangle and the high ones do not, so a point on the border of
  // two adjoining rectangles is in just one. A zero size contains no point.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons mean that rectangles which merely touch along an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
  std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
    // Packs x into the high half and y into the low half. The cast of y through uint32 stops a
    // negative value from spreading its sign bits over x: (1, -1) packs to 0x00000001FFFFFFFF.
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
                                      static_cast<std::uint32_t>(v.y));
  }
};
