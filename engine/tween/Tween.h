#pragma once
// Handles to tweens: small values that point at a tween weakly, so they stay safe to use after the
// tween has ended (every call on an ended tween does nothing; queries read inactive). Setters
// return the handle for chaining:
//   Tweens::Move(transform, to, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Set a tween up before it first moves (the frame after it was made) or is added to a sequence.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Object;
class SequenceCore;

// What every handle offers; Self is the handle type the setters return.
template <class Self>
class TweenControls {
 public:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}

  Self SetDelay(float seconds) const;
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1: without end
  Self SetUpdate(bool realTime) const;    // true: unscaled time, runs while the time scale is 0
  Self SetTarget(Object* target) const;   // Tweens::Kill(target) finds it; dies with the target
  Self SetAutoKill(bool autoKill) const;  // false: a completed tween stays to be rewound/restarted
  Self OnStart(std::function<void()> callback) const;
  Self OnUpdate(std::function<void()> callback) const;
  Self OnComplete(std::function<void()> callback) const;

  bool IsActive() const;   // not killed (a completed tween without auto-kill is still active)
  bool IsPlaying() const;  // active, not paused, not complete
  bool IsComplete() const;
  float Duration() const;  // one loop, without the delay
  float Elapsed() const;   // delay included

  void Kill(bool complete = false) const;  // complete: jump to the end with its callbacks first
  void Complete() const;
  void Pause() const;
  void Play() const;
  void Rewind() const;   // back to the start values, paused
  void Restart() const;  // rewind and play

  std::shared_ptr<TweenCore> Core() const { return core.lock(); }

 protected:
  // Runs f on a live top-level-settable tween; returns the handle.
  template <class F>
  Self Set(F&& f, bool timing = false) const;
  std::weak_ptr<TweenCore> core;
};

class Tween : public TweenControls<Tween> {
 public:
  using TweenControls::TweenControls;
  Tween SetEase(Ease ease) const;
};

class Sequence : public TweenControls<Sequence> {
 public:
  using TweenControls::TweenControls;
  // A sequence nests in another as a tween.
  operator Tween() const { return Tween(core); }  // NOLINT: nesting reads naturally

  Sequence Append(const Tween& tween) const;            // after everything so far
  Sequence Join(const Tween& tween) const;              // with the last thing added
  Sequence Insert(float at, const Tween& tween) const;  // at a time from the start
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float at, std::function<void()> callback) const;

 private:
  std::shared_ptr<SequenceCore> Timeline() const;
};

}  // namespace Engine
