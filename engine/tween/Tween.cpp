/*
 * Carries out the calls made on handles. Each call locks the weak pointer first, which also keeps
 * the tween alive while its callbacks run; if nothing is left to lock, it does nothing or returns
 * a neutral value. Setters go through Set, which ignores killed tweens and refuses timing changes
 * on nested ones. The building calls of Sequence go through Timeline to reach the SequenceCore,
 * which decides whether the addition is allowed.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace Engine {

// A parent sequence stores a child's start and end when it is added, so a later change of delay or
// loops would disagree with that span; timing marks such setters. The handle is returned even when
// nothing was applied, so a chain carries on. The cast requires Self to be the class derived from
// TweenControls<Self>.
template <class Self>
template <class F>
Self TweenControls<Self>::Set(F&& f, bool timing) const {
  if (auto c = core.lock(); c && !c->IsKilled()) {
    if (timing && c->IsNested())
      Log::Warning("The timing of a tween inside a sequence is fixed; set it up before adding it");
    else
      f(*c);
  }
  return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
  return Set([&](TweenCore& c) { c.delay = std::max(0.0f, seconds); }, true);
}
template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
  return Set(
      [&](TweenCore& c) {
        // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        c.loops = loops < 0 ? -1 : std::max(1, loops);
        c.loopType = type;
      },
      true);
}
template <class Self>
Self TweenControls<Self>::SetUpdate(bool realTime) const {
  // Accepted on a nested tween too, but the manager reads realTime from top-level tweens only;
  // children follow the clock of their sequence.
  return Set([&](TweenCore& c) { c.realTime = realTime; });
}
template <class Self>
Self TweenControls<Self>::SetTarget(Object* target) const {
  return Set([&](TweenCore& c) { c.SetTarget(target); });
}
template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
  return Set([&](TweenCore& c) { c.autoKill = autoKill; });
}
template <class Self>
Self TweenControls<Self>::OnStart(std::function<void()> callback) const {
  // Moving out of the parameter is fine because Set runs the lambda at most once.
  return Set([&](TweenCore& c) { c.onStart = std::move(callback); });
}
template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) const {
  return Set([&](TweenCore& c) { c.onUpdate = std::move(callback); });
}
template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
  return Set([&](TweenCore& c) { c.onComplete = std::move(callback); });
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  auto c = core.lock();
  // A destroyed target counts as inactive at once, even before the manager has killed or dropped
  // the tween.
  return c && !c->IsKilled() && !c->TargetLost();
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  auto c = core.lock();
  return c && c->IsPlaying() && !c->TargetLost();
}
template <class Self>
bool TweenControls<Self>::IsComplete() const {
  auto c = core.lock();
  return c && c->IsComplete();
}
template <class Self>
float TweenControls<Self>::Duration() const {
  auto c = core.lock();
  return c ? static_cast<float>(c->duration) : 0.0f;
}
template <class Self>
float TweenControls<Self>::Elapsed() const {
  auto c = core.lock();
  return c ? static_cast<float>(c->Elapsed()) : 0.0f;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
  if (auto c = core.lock()) {
    // With auto-kill, Complete has usually killed the tween and the second call returns early. A
    // tween without end ignores Complete, so Kill is what stops it.
    if (complete) c->Complete();
    c->Kill();
  }
}
template <class Self>
void TweenControls<Self>::Complete() const {
  if (auto c = core.lock()) c->Complete();
}
template <class Self>
void TweenControls<Self>::Pause() const {
  if (auto c = core.lock()) c->Pause();
}
template <class Self>
void TweenControls<Self>::Play() const {
  if (auto c = core.lock()) c->Play();
}
template <class Self>
void TweenControls<Self>::Rewind() const {
  if (auto c = core.lock()) c->Rewind();
}
template <class Self>
void TweenControls<Self>::Restart() const {
  if (auto c = core.lock()) c->Restart();
}

// The member templates are defined in this source file, so they must be instantiated here for
// other translation units to link. A further handle type needs its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween Tween::SetEase(Ease ease) const {
  // Not marked as timing: the ease shapes values and leaves the length alone, so a nested tween
  // may still change it.
  return Set([&](TweenCore& c) { c.ease = ease; });
}

std::shared_ptr<SequenceCore> Sequence::Timeline() const {
  auto c = core.lock();
  // Null for a dead or killed tween and for a handle whose core is not a sequence; the building
  // calls then do nothing.
  return c && !c->IsKilled() ? std::dynamic_pointer_cast<SequenceCore>(c) : nullptr;
}

Sequence Sequence::Append(const Tween& tween) const {
  // End is the furthest end so far, not that of the last addition: after a tween spanning 1.0 to
  // 1.5 and another inserted at 0.2 for 0.3 s, this one starts at 1.5.
  if (auto s = Timeline()) s->Insert(s->End(), tween.Core());
  return *this;
}
Sequence Sequence::Join(const Tween& tween) const {
  // LastInsertTime is a start: joining a 0.4 s tween that was appended at 1.0 places this one at
  // 1.0 too.
  if (auto s = Timeline()) s->Insert(s->LastInsertTime(), tween.Core());
  return *this;
}
Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (auto s = Timeline()) s->Insert(at, tween.Core());
  return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
  if (auto s = Timeline()) s->AppendInterval(seconds);
  return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // A callback takes no time, so a tween appended next gets the same time and begins after the
  // callback has run.
  if (auto s = Timeline()) s->InsertCallback(s->End(), std::move(callback));
  return *this;
}
Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
  if (auto s = Timeline()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace Engine
