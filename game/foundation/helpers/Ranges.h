#pragma once
// Value ranges whose ends are stored in order whatever order they were given in; both ends
// belong to the range.
#include <algorithm>

#include "engine/device/Random.h"

namespace Kestrova::Helpers::Ranges {

template <class T>
class IRange {
 public:
  virtual ~IRange() = default;
  virtual T Min() const = 0;
  virtual T Max() const = 0;
  virtual T GetRandom() const = 0;
  virtual T Clamp(T targetValue) const = 0;
  virtual bool Contains(T targetValue) const = 0;
};

template <class T>
class OrderedRange : public IRange<T> {
 public:
  OrderedRange(T aMin, T aMax) : min(std::min(aMin, aMax)), max(std::max(aMin, aMax)) {}
  T Min() const override { return min; }
  T Max() const override { return max; }
  T Clamp(T targetValue) const override { return std::clamp(targetValue, min, max); }
  bool Contains(T targetValue) const override { return min <= targetValue && targetValue <= max; }

 protected:
  T min;
  T max;
};

class FloatRange final : public OrderedRange<float> {
 public:
  FloatRange(float aMin, float aMax) : OrderedRange(aMin, aMax) {}
  // Uniform in [min, max], both ends possible.
  float GetRandom() const override { return Engine::Random::Range(min, max); }
};

class IntRange final : public OrderedRange<int> {
 public:
  IntRange(int aMin, int aMax) : OrderedRange(aMin, aMax) {}
  // Uniform from min to max, both included.
  int GetRandom() const override { return Engine::Random::RangeInclusive(min, max); }
};

}  // namespace Kestrova::Helpers::Ranges
