#pragma once
// ValueTween<T>: drives one value from where it is when the tween starts to an end value, through
// a getter and a setter (so it works for any property of any object).
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace Engine {

template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds)
      : getter(std::move(getter)), setter(std::move(setter)), endValue(endValue) {
    duration = seconds;
  }

 protected:
  void Startup() override { startValue = getter(); }
  void Apply(float eased) override { setter(Interpolate(startValue, endValue, eased)); }

 private:
  std::function<T()> getter;
  std::function<void(T)> setter;
  T startValue{};
  T endValue;
};

// A tween that applies nothing: the timeline of a delayed call.
class IntervalTween final : public TweenCore {
 public:
  explicit IntervalTween(float seconds) {
    duration = seconds;
    ease = Ease::Linear;
  }
};

}  // namespace Engine
