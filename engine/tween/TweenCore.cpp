/*
 * Moves a tween along its elapsed time and decides what fires on the way. Advance, Complete and
 * parent sequences all lead to GoTo, which starts the tween once its delay has passed, renders the
 * new time and then fires OnUpdate and OnComplete. Kill, Complete and Rewind raise the generation
 * of a top-level tween, and GoTo checks it after each stage that may run callbacks, so an
 * interrupted walk does not overwrite the result of the jump. Nested tweens refuse these jumps and
 * read the killed flag and generation of their root.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace Engine {

void TweenCore::SetTarget(Object* object) {
  target = Ref<Object>(object);
  // Tells a tween that never had a target from one whose target was destroyed; both have a null
  // target.
  hasTarget = object != nullptr;
}

bool TweenCore::IsKilled() const { return Root().killed; }

TweenCore& TweenCore::Root() {
  TweenCore* t = this;
  while (t->parent) t = t->parent;
  return *t;
}

const TweenCore& TweenCore::Root() const {
  const TweenCore* t = this;
  while (t->parent) t = t->parent;
  return *t;
}

double TweenCore::TotalDuration() const { return delay + duration * (IsInfinite() ? 1 : loops); }

// Infinity keeps GoTo from clamping an endless tween or treating it as finished.
double TweenCore::EndTime() const { return IsInfinite() ? std::numeric_limits<double>::infinity() : TotalDuration(); }

std::string TweenCore::Describe() const {
  const TweenCore& root = Root();
  if (Object* object = target.Get()) return "tween of " + Engine::Describe(object);
  if (root.target.Get()) return "tween in a sequence of " + Engine::Describe(root.target.Get());
  return "tween";
}

// A throwing callback is logged and the tween carries on, unlike code run under Guarded.
void TweenCore::Fire(const std::function<void()>& callback, const char* what) {
  if (!callback) return;
  auto copy = callback;  // the callback may replace itself
  try {
    copy();
  } catch (const std::exception& e) {
    Log::Error("Exception in {} of a {}: {}", what, Describe(), e.what());
  } catch (...) {
    Log::Error("Unknown exception in {} of a {}", what, Describe());
  }
}

template <class F>
void TweenCore::Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("Exception in {} of a {} (killed): {}", what, Describe(), e.what());
    // Kills from the root, because Kill refuses a nested tween. An exception from a child's
    // Startup or Apply unwinds through the sequence to the guard of the top-level call.
    Root().Kill();
  } catch (...) {
    Log::Error("Unknown exception in {} of a {} (killed)", what, Describe());
    Root().Kill();
  }
}

bool TweenCore::CheckTarget() {
  if (!TargetLost()) return true;
  Root().Kill();  // its objects are gone: nothing of it may run
  return false;
}

// With duration 2 and 3 loops, t = 2 gives loop 1 at 0, t = 4.5 gives loop 2 at 0.5, and t = 6
// gives loop 2 at 2 rather than a fourth loop. A zero duration goes straight to the last loop,
// which avoids the division.
void TweenCore::Place(double t, std::int64_t& loop, double& local) const {
  if (duration <= 0) {
    loop = IsInfinite() ? 0 : loops - 1;
    local = 0;
    return;
  }
  double n = std::floor(std::max(0.0, t) / duration);
  if (!IsInfinite() && n >= loops) {
    loop = loops - 1;
    local = duration;
    return;
  }
  loop = static_cast<std::int64_t>(n);
  local = std::max(0.0, t - n * duration);
}

void TweenCore::GoTo(double to) {
  if (IsKilled() || !CheckTarget()) return;
  // Snaps a time just short of the end onto it, so rounding does not cost an extra frame.
  if (to >= EndTime() - kTimeEpsilon) to = EndTime();
  to = std::clamp(to, 0.0, EndTime());
  double from = elapsed;
  elapsed = to;
  bool reachesEnd = to >= EndTime();
  std::uint64_t generationAtStart = Generation();
  if (!started) {
    // Elapsed time still accumulates while waiting. The test for the end lets a tween of zero
    // duration run, since its end coincides with the end of its delay.
    if (to < delay + kTimeEpsilon && !reachesEnd) return;  // still waiting
    // Set before any callback, so an OnStart that calls Complete re-enters GoTo without starting
    // the tween twice.
    started = true;
    Startup();
    Fire(onStart, "OnStart");
    if (Generation() != generationAtStart) return;
  }
  Render(std::max(0.0, from - delay), std::max(0.0, to - delay));
  if (Generation() != generationAtStart) return;
  if (to < from) {
    // Clearing the flag lets OnComplete fire again on the next forward pass; no callback fires on
    // the way back.
    completed = false;  // placed backwards by a parent sequence
    return;
  }
  Fire(onUpdate, "OnUpdate");
  if (Generation() != generationAtStart) return;
  if (reachesEnd && !completed) {
    // Set before the callback, so a Complete call made inside it cannot fire OnComplete a second
    // time.
    completed = true;
    Fire(onComplete, "OnComplete");
  }
}

void TweenCore::Render(double /*from*/, double to) {
  std::int64_t loop;
  double local;
  Place(to, loop, local);
  double fraction = duration > 0 ? local / duration : 1.0;
  // Mirrored before easing, so the way back retraces the same curve: a quarter into loop 1 uses
  // fraction 0.75. An even number of Yoyo loops therefore ends on the start value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  Apply(EaseValue(ease, static_cast<float>(fraction)));
}

void TweenCore::ResetToStart() {
  // Before the start there are no start values to show. The started flag stays set, so a replay
  // keeps the values first read and does not fire OnStart again.
  if (started) Apply(0);
  elapsed = 0;
  completed = false;
}

void TweenCore::Advance(double dt) {
  Guarded("step", [&] {
    std::uint64_t generationAtStart = Generation();
    GoTo(elapsed + dt);
    // An OnComplete that calls Restart has changed the generation, so the tween lives on.
    if (Generation() == generationAtStart && completed && autoKill) Kill();
  });
}

void TweenCore::Kill() {
  if (killed) return;
  if (parent) {
    Log::Warning("A {} inside a sequence cannot be killed by itself; kill the sequence", Describe());
    return;
  }
  killed = true;
  ++generation;
}

void TweenCore::Complete() {
  if (IsKilled() || IsInfinite() || completing) return;  // completing: asked again by its own callback
  if (parent) {
    Log::Warning("A {} inside a sequence cannot be completed by itself; complete the sequence", Describe());
    return;
  }
  ++generation;  // a walk in progress (this is called from one of its callbacks) stops
  completing = true;
  Guarded("Complete", [&] {
    GoTo(EndTime());
    // Checks completed again because a callback may have rewound the tween, which must then
    // survive.
    if (!killed && completed && autoKill) Kill();
  });
  // Reached even after an exception, since Guarded does not let it out.
  completing = false;
}

void TweenCore::Rewind() {
  if (IsKilled()) return;
  if (parent) {
    Log::Warning("A {} inside a sequence cannot be rewound by itself; rewind the sequence", Describe());
    return;
  }
  ++generation;
  playing = false;
  // Showing the start values would write to the target, so a lost one ends the tween here.
  if (!CheckTarget()) return;
  Guarded("Rewind", [&] { ResetToStart(); });
}

void TweenCore::Restart() {
  Rewind();
  if (!IsKilled()) playing = true;
}

float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color Interpolate(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
  // Spherical along the shorter arc; unclamped so Back and Elastic overshoot the turn too.
  float cosTheta = Quaternion::Dot(a, b);
  if (cosTheta < 0) {
    // A quaternion and its negation are the same rotation; flipping one picks the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa = 1 - t, wb = t;
  // Nearly equal rotations keep the linear weights, as the sine would approach zero in the
  // division. Otherwise a dot product of 0.5 gives an angle of 60 degrees, and t = 0.5 weights
  // both by about 0.577.
  if (cosTheta < 0.9995f) {
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

}  // namespace Engine
