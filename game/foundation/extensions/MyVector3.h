#pragma once
// MyVector3: a 3D vector as a small serialisable record with a text form "x,y,z" (each part with
// at most three decimals, no trailing zeros). The text always uses '.' as the decimal mark,
// whatever the device's locale, because ',' already separates the parts.
#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonUtility.h"

namespace CoreScripts::BaseScripts {

class MyVector3 {
 public:
  float x = 0, y = 0, z = 0;

  MyVector3() = default;
  MyVector3(float x, float y, float z) : x(x), y(y), z(z) {}
  MyVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts like the engine's vector
  operator Engine::Vector3() const { return {x, y, z}; }    // NOLINT

  std::string ToString() const;
  // True only for exactly three parts that all read as numbers; it returns no vector.
  static bool TryParse(const std::string& buffer);
  // Reads parts 0, 1 and 2 (further parts are ignored); throws std::invalid_argument naming the
  // part that is missing or not a number.
  static MyVector3 Parse(const std::string& buffer);

  bool operator==(const MyVector3&) const = default;
};
ENGINE_JSON_RECORD(MyVector3, x, y, z)

}  // namespace CoreScripts::BaseScripts
