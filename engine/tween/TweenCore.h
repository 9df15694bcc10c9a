#pragma once
// TweenCore: the timeline every tween shares — delay, duration, loops, ease, callbacks, target —
// and its state. Handles (Tween, Sequence) point at one weakly; the manager or a parent sequence
// owns it.
//
// Life of a tween:
//   waiting   from creation until its delay has passed (nothing is applied);
//   started   its start values are read (OnStart fires once) and every step applies a value
//             (OnUpdate after each);
//   complete  the last loop ended: the end value is applied and OnComplete fires; a top-level tween
//             with auto-kill (the default) is then killed;
//   killed    it never runs again; its handle reads inactive.
// A tween whose target has been destroyed is killed quietly (no callback) before it touches it.
// Values are a pure function of the elapsed time, so a sequence can place its children at any
// moment and a rewind can show the start values again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType {
  Restart,  // each loop starts again from the start values
  Yoyo,     // every second loop plays backwards
};

// Times this close count as equal: frame times summed from a clock rarely add up exactly, and a
// 0.2 s tween stepped at 30 frames per second should end on its sixth frame, not its seventh.
inline constexpr double kTimeEpsilon = 1e-6;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  double delay = 0;
  double duration = 0;  // one loop, without the delay
  int loops = 1;        // -1 repeats without end
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool realTime = false;  // unscaled time instead of game time
  bool autoKill = true;
  std::function<void()> onStart, onUpdate, onComplete;

  void SetTarget(Object* object);
  Object* Target() const { return target.Get(); }
  bool TargetLost() const { return hasTarget && !target.Get(); }

  // State.
  // Killed itself, or part of a sequence that was killed.
  bool IsKilled() const;
  bool IsStarted() const { return started; }
  bool IsComplete() const { return completed; }
  // Top-level tweens only: it will move on in the next frame.
  bool IsPlaying() const { return playing && !completed && !IsKilled(); }
  bool IsNested() const { return parent != nullptr; }
  bool IsInfinite() const { return loops < 0; }
  double Elapsed() const { return elapsed; }
  // Delay plus every loop; a tween without end counts one loop.
  double TotalDuration() const;

  // One frame of dt seconds of the tween's own time (top-level tweens only).
  void Advance(double dt);
  // Moves to elapsed time `to` (delay included, clamped to the total) and applies the value there.
  // Moving forwards fires callbacks; a walk stops at once when a callback kills, completes or
  // rewinds the root tween.
  void GoTo(double to);

  // Jumps; each runs the tween's own code guarded (an exception is logged and kills the tween).
  void Kill();      // quietly: no callback
  void Complete();  // to the end with its callbacks; no effect on a tween without end
  void Pause() { playing = false; }
  void Play() { playing = true; }
  void Rewind();   // back to the start values, paused
  void Restart();  // rewind and play

  // Set up by the manager and by sequences.
  TweenCore* parent = nullptr;
  std::uint64_t firstFrame = 0;  // the first frame that steps it

 protected:
  // Reads the start values (once, when the tween first starts).
  virtual void Startup() {}
  // Applies the value for an eased fraction of one loop.
  virtual void Apply(float /*eased*/) {}
  // Shows timeline time `to` (after the delay, all loops laid end to end), coming from `from`.
  virtual void Render(double from, double to);
  // Shows the start values again (if it had started) and forgets its progress.
  virtual void ResetToStart();

  // Loop index and time inside that loop for timeline time t (the last loop ends at `duration`).
  void Place(double t, std::int64_t& loop, double& local) const;
  TweenCore& Root();
  const TweenCore& Root() const;
  // The root's generation changes with every jump (kill, complete, rewind); a walk through the
  // timeline that sees it change stops.
  std::uint64_t Generation() { return Root().generation; }
  // Runs a callback, logging (not passing on) what it throws.
  void Fire(const std::function<void()>& callback, const char* what);
  std::string Describe() const;

 private:
  friend class SequenceCore;
  template <class F>
  void Guarded(const char* what, F&& f);
  bool CheckTarget();
  double EndTime() const;
  Ref<Object> target;
  bool hasTarget = false;
  double elapsed = 0;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool playing = true;
  bool completing = false;
  std::uint64_t generation = 0;
};

// Interpolation for the value types a tween can drive (unclamped: overshooting eases leave [0, 1]).
float Interpolate(float a, float b, float t);
Vector2 Interpolate(Vector2 a, Vector2 b, float t);
Vector3 Interpolate(Vector3 a, Vector3 b, float t);
Color Interpolate(Color a, Color b, float t);
Quaternion Interpolate(Quaternion a, Quaternion b, float t);

}  // namespace Engine
