#pragma once
// Extentions: one-line helpers on vectors, colours, lists, arrays, flags and objects. Vector and
// colour operations return a copy with one part replaced. A "list" is a std::vector (reading the
// first or last element of an empty one is the caller's error); an "array" is anything a std::span
// can view, and an empty array gives the element type's empty value.
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Random.h"

namespace CoreScripts::BaseScripts {

class Extentions {
 public:
  static Engine::Vector3 SetX(Engine::Vector3 trans, float v) { return {v, trans.y, trans.z}; }
  static Engine::Vector3 SetY(Engine::Vector3 trans, float v) { return {trans.x, v, trans.z}; }
  static Engine::Vector3 SetZ(Engine::Vector3 trans, float v) { return {trans.x, trans.y, v}; }
  static Engine::Vector2 SetX(Engine::Vector2 trans, float v) { return {v, trans.y}; }
  static Engine::Vector2 SetY(Engine::Vector2 trans, float v) { return {trans.x, v}; }
  static Engine::Vector2Int SetX(Engine::Vector2Int trans, int v) { return {v, trans.y}; }
  static Engine::Vector2Int SetY(Engine::Vector2Int trans, int v) { return {trans.x, v}; }

  // Truncated toward zero.
  static Engine::Vector2Int ToVector2Int(Engine::Vector2 trans) {
    return {static_cast<int>(trans.x), static_cast<int>(trans.y)};
  }
  static Engine::Vector2 ToVector2(Engine::Vector2Int trans) {
    return {static_cast<float>(trans.x), static_cast<float>(trans.y)};
  }

  // r, g, b from rgb[0], rgb[1], rgb[2]; alpha kept. Fewer than three values is an index error.
  static Engine::Color SetRGB(Engine::Color color, std::span<const float> rgb) {
    if (rgb.size() < 3) throw std::out_of_range("SetRGB needs three values");
    return {rgb[0], rgb[1], rgb[2], color.a};
  }
  static Engine::Color SetAlpha(Engine::Color color, float a) { return {color.r, color.g, color.b, a}; }

  // Present and not destroyed.
  static bool IsExist(const Engine::Object* value) { return Engine::IsLive(value); }
  // Editor templates never run in the game, so no live object is one.
  static bool IsItAPrefab(const Engine::GameObject* /*object*/) { return false; }

  template <class T>
  static const T& GetFirst(const std::vector<T>& list) {
    return list.at(0);
  }
  template <class T>
  static const T& GetLast(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("GetLast of an empty list");
    return list.back();
  }
  template <class T>
  static T GetFirst(std::span<const T> array) {
    return array.empty() ? T{} : array.front();
  }
  template <class T>
  static T GetLast(std::span<const T> array) {
    return array.empty() ? T{} : array.back();
  }
  template <class T>
  static T GetRandom(std::span<const T> array) {
    return array.empty() ? T{}
                         : array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
  }

  template <class T>
  requires std::is_enum_v<T>
  static T AddFlag(T a, T value) { return static_cast<T>(Bits(a) | Bits(value)); }
  template <class T>
  requires std::is_enum_v<T>
  static T RemoveFlag(T a, T value) { return static_cast<T>(Bits(a) & ~Bits(value)); }
  template <class T>
  requires std::is_enum_v<T>
  static T ToogleFlag(T a, T value) { return static_cast<T>(Bits(a) ^ Bits(value)); }
  template <class T>
  requires std::is_enum_v<T>
  static bool HasFlag(T a, T value) { return (Bits(a) & Bits(value)) == Bits(value); }

 private:
  template <class T>
  static std::underlying_type_t<T> Bits(T value) {
    return static_cast<std::underlying_type_t<T>>(value);
  }
};

}  // namespace CoreScripts::BaseScripts
