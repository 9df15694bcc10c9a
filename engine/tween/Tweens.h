#pragma once
// Tweens: the static face of the current world's TweenManager.
//
//   Tweens::Move(transform, to, 0.2f).SetEase(Ease::Linear).OnComplete([this] { Next(); });
//   Tweens::DelayedCall(0.1f, [this] { ShowParticles(); }, /*realTime=*/true).SetTarget(this);
//   Tweens::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.9f).SetTarget(g);
//   Engine::Sequence s = Tweens::Sequence();
//   s.Append(Tweens::Scale(t, {0.9f, 1, 1.2f}, 0.3f)).Append(Tweens::Scale(t, 1.0f, 0.2f));
//   Tweens::Kill(transform);  // every tween of that target, without completing
//
// Every tween reads its start value when it starts (after its delay), has the ease OutQuad until
// told otherwise (delayed calls and sequences run linearly), and plays in game time unless
// SetUpdate(true). Transform tweens target their transform.
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class Object;
class Transform;

namespace Tweens {

TweenManager& Manager();  // of the current world

// A tween of any float, Vector2, Vector3, Color or Quaternion property through a getter and a
// setter. Give it the owner as target (SetTarget) so it dies quietly with it.
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter>> endValue, float duration) {
  using T = std::decay_t<std::invoke_result_t<Getter>>;
  auto tween = std::make_shared<ValueTween<T>>(std::function<T()>(std::move(getter)),
                                               std::function<void(T)>(std::move(setter)), endValue, duration);
  return Manager().Add(tween);
}

Tween Move(Transform& transform, Vector3 to, float duration);  // world position
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);  // world, shorter way
Tween Rotate(Transform& transform, Quaternion to, float duration);
Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
Tween LocalRotate(Transform& transform, Quaternion to, float duration);
// Turns by eulerDegrees about the local axes from wherever it is (a full turn of 360 included).
Tween LocalRotateBy(Transform& transform, Vector3 eulerDegrees, float duration);
Tween Scale(Transform& transform, Vector3 to, float duration);  // local scale
Tween Scale(Transform& transform, float to, float duration);    // the same on all three axes

// A new, empty sequence; it starts by itself in the next frame.
Engine::Sequence Sequence();

// Runs callback once `seconds` of game time (or real time) have passed.
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);

// See TweenManager::Kill and IsTweening.
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace Engine
