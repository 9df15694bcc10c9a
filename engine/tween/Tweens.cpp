/*
 * Turns transform properties, relative turns and delayed callbacks into tweens, and registers each
 * with the current world's TweenManager. The transform functions hand a getter and a setter to
 * To(), so the start value is read when the tween starts, not when the call is made. They set the
 * transform as target, which is what Kill and IsTweening look for.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceCore.h"

namespace Engine::Tweens {
namespace {

// Get and Set are member function pointers. To() takes the value type from what the getter
// returns, so one helper serves both vectors and quaternions.
template <class T, class Get, class Set>
Tween TransformTween(Transform& transform, Get get, Set set, T to, float duration) {
  Transform* t = &transform;  // safe: the tween dies with its target before it touches it again
  return To([t, get] { return (t->*get)(); }, [t, set](T value) { (t->*set)(value); }, to, duration).SetTarget(t);
}

}  // namespace

TweenManager& Manager() { return World::Current().Service<TweenManager>(); }

Tween Move(Transform& transform, Vector3 to, float duration) {
  return TransformTween(transform, &Transform::position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(Transform& transform, Vector3 to, float duration) {
  return TransformTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Rotate(Transform& transform, Quaternion to, float duration) {
  return TransformTween(transform, &Transform::rotation, &Transform::SetRotation, to, duration);
}

Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
  return Rotate(transform, Quaternion::Euler(eulerDegrees), duration);
}

Tween LocalRotate(Transform& transform, Quaternion to, float duration) {
  return TransformTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, to, duration);
}

Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
  return LocalRotate(transform, Quaternion::Euler(eulerDegrees), duration);
}

Tween LocalRotateBy(Transform& transform, Vector3 eulerDegrees, float duration) {
  // Tweens the fraction of the turn, so angles of a full turn or more are not cut short.
  Transform* t = &transform;
  // Getter and setter are separate closures, so the starting rotation lives in storage that both
  // share.
  auto start = std::make_shared<Quaternion>();
  // The getter saves the rotation as a side effect and reports 0, so the tweened value is just the
  // fraction f. For 360 degrees about y, f = 0.5 sets the start turned by 180; a quaternion end
  // value would match the start orientation and show no turn.
  return To(
             [t, start] {
               *start = t->localRotation();
               return 0.0f;
             },
             [t, start, eulerDegrees](float f) { t->SetLocalRotation(*start * Quaternion::Euler(eulerDegrees * f)); },
             1.0f, duration)
      .SetTarget(t);
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
  return TransformTween(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(Transform& transform, float to, float duration) { return Scale(transform, Vector3{to, to, to}, duration); }

Engine::Sequence Sequence() { return Manager().AddSequence(std::make_shared<SequenceCore>()); }

// The callback is simply the completion of a tween that applies nothing.
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
  auto tween = std::make_shared<IntervalTween>(seconds);
  tween->realTime = realTime;
  tween->onComplete = std::move(callback);
  return Manager().Add(tween);
}

int Kill(const Object* target, bool complete) { return Manager().Kill(target, complete); }

bool IsTweening(const Object* target) { return Manager().IsTweening(target); }

}  // namespace Engine::Tweens
