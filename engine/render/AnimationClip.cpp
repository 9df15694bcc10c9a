/*
 * Builds keyframed clips and applies them to an object tree. The Add methods turn typed keys into
 * bindings of four floats, keep keys and events sorted by time, and stretch the clip's length to
 * cover them. For playback, WrapTime maps play time to clip time, Sample resolves each binding's
 * path and writes the interpolated value, and FireEvents runs the callbacks in a time range.
 * Sampling keeps no state in the clip, so one clip can serve several objects.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

// Stable, so keys that share a time keep the order they were given in, which EvaluateKeys relies
// on to make a jump.
void SortKeys(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Vector3 AsVector(const float v[4]) { return {v[0], v[1], v[2]}; }

}  // namespace

AnimationClip& AnimationClip::AddVectorCurve(std::string path, AnimatedProperty property,
                                             const std::vector<std::pair<float, Vector3>>& keys) {
  AnimationCurveBinding binding{std::move(path), property, {}, {}, {}};
  for (auto [time, v] : keys) {
    binding.keys.push_back({time, {v.x, v.y, v.z, 0}});
    Extend(time);
  }
  SortKeys(binding.keys);
  bindings.push_back(std::move(binding));
  return *this;
}

AnimationClip& AnimationClip::AddPosition(std::string path, const std::vector<std::pair<float, Vector3>>& keys) {
  return AddVectorCurve(std::move(path), AnimatedProperty::LocalPosition, keys);
}
AnimationClip& AnimationClip::AddEulerAngles(std::string path, const std::vector<std::pair<float, Vector3>>& keys) {
  return AddVectorCurve(std::move(path), AnimatedProperty::LocalEulerAngles, keys);
}
AnimationClip& AnimationClip::AddScale(std::string path, const std::vector<std::pair<float, Vector3>>& keys) {
  return AddVectorCurve(std::move(path), AnimatedProperty::LocalScale, keys);
}

AnimationClip& AnimationClip::AddColor(std::string path, const std::vector<std::pair<float, Color>>& keys) {
  AnimationCurveBinding binding{std::move(path), AnimatedProperty::Color, {}, {}, {}};
  for (auto [time, c] : keys) {
    binding.keys.push_back({time, {c.r, c.g, c.b, c.a}});
    Extend(time);
  }
  SortKeys(binding.keys);
  bindings.push_back(std::move(binding));
  return *this;
}

AnimationClip& AnimationClip::AddFloat(std::string path, std::string name,
                                       const std::vector<std::pair<float, float>>& keys,
                                       std::function<void(GameObject&, float)> setter) {
  AnimationCurveBinding binding{std::move(path), AnimatedProperty::Custom, {}, std::move(name), std::move(setter)};
  for (auto [time, v] : keys) {
    binding.keys.push_back({time, {v, 0, 0, 0}});
    Extend(time);
  }
  SortKeys(binding.keys);
  bindings.push_back(std::move(binding));
  return *this;
}

// Events at the same time fire in the order they were added. The event's time also extends the
// clip, so playback reaches an event placed after the last key.
AnimationClip& AnimationClip::AddEvent(float time, std::string functionName,
                                       std::function<void(GameObject&)> callback) {
  events.push_back({time, std::move(functionName), std::move(callback)});
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  Extend(time);
  return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
  Extend(seconds);
  return *this;
}

// For a clip of length 2 and a play time of 2.5, Loop gives 0.5, PingPong 1.5 on the way back, and
// Once and ClampForever 2. A clip without length stays at 0, which also keeps a zero length out of
// the wrapping arithmetic.
float AnimationClip::WrapTime(float playTime) const {
  if (clipLength <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Loop:
      return Mathf::Repeat(playTime, clipLength);
    case WrapMode::PingPong:
      return Mathf::PingPong(playTime, clipLength);
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return Mathf::Clamp(playTime, 0.0f, clipLength);
  }
  return 0;
}

// Leaves out untouched when there are no keys, so a caller must check for that or fill it
// beforehand.
void EvaluateKeys(const std::vector<Keyframe>& keys, float t, float out[4]) {
  if (keys.empty()) return;
  const Keyframe* a = &keys.front();
  const Keyframe* b = a;
  if (t <= keys.front().time) {
    b = a;
  } else if (t >= keys.back().time) {
    a = b = &keys.back();
  } else {
    // Here t lies strictly between the first and last key times, so next is neither the first key
    // nor the end and next - 1 is valid. With keys at 0, 1, 1 and 2, t = 1 picks the second key at
    // 1, giving a jump instead of a blend.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float value, const Keyframe& k) { return value < k.time; });
    b = &*next;
    a = &*(next - 1);
  }
  // The span is zero when both pointers name the same key, and f = 0 then holds its value. Between
  // keys (1, 10) and (3, 20), t = 1.5 gives f = 0.25 and 12.5.
  float span = b->time - a->time;
  float f = span > 0 ? (t - a->time) / span : 0;
  // Angles are blended as plain numbers too: 350 to 10 degrees turns back through 180, not the
  // short way over 360.
  for (int i = 0; i < 4; ++i) out[i] = a->value[i] + (b->value[i] - a->value[i]) * f;
}

GameObject* ResolvePath(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* found = root.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

void AnimationClip::Sample(GameObject& root, float t) const {
  for (const AnimationCurveBinding& binding : bindings) {
    GameObject* target = ResolvePath(root, binding.path);
    // A missing child only skips its own binding. The check for empty keys is needed because v
    // would otherwise be read uninitialised.
    if (!target || binding.keys.empty()) continue;
    float v[4];
    EvaluateKeys(binding.keys, t, v);
    Transform& tr = target->transform();
    switch (binding.property) {
      case AnimatedProperty::LocalPosition:
        tr.SetLocalPosition(AsVector(v));
        break;
      case AnimatedProperty::LocalEulerAngles:
        tr.SetLocalEulerAngles(AsVector(v));
        break;
      case AnimatedProperty::LocalScale:
        tr.SetLocalScale(AsVector(v));
        break;
      case AnimatedProperty::Color:
        if (auto* renderer = target->GetComponent<Renderer>()) renderer->color = {v[0], v[1], v[2], v[3]};
        break;
      case AnimatedProperty::Custom:
        if (binding.setter) binding.setter(*target, v[0]);
        break;
    }
  }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to) const {
  // A callback may destroy root, and the plain reference would then dangle; this tracked one is
  // tested before each event.
  Ref<GameObject> alive(&root);
  for (const AnimationEvent& event : events) {
    if (!alive) return;  // an event destroyed the object
    if (event.time > from && event.time <= to && event.callback)
      root.world().Guard(&root, event.functionName.c_str(), [&] { event.callback(root); });
  }
}

}  // namespace Engine
