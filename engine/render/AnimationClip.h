#pragma once
// AnimationClip: keyframed values over time for an object and its children — local position,
// local rotation (Euler degrees), local scale, the colour of a renderer, or any float through a
// setter — plus events that call back at given times. Values between keys are linear; before the
// first key and after the last they hold. Clips are shared, read-only data; Animator and
// Animation play them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Color, Custom };

struct Keyframe {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
};

struct AnimationCurveBinding {
  std::string path;  // "" for the animated object itself, "a/b" for a descendant
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<Keyframe> keys;  // sorted by time
  std::string customName;      // Custom only
  std::function<void(GameObject&, float)> setter;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;                   // for logs
  std::function<void(GameObject&)> callback;  // receives the animated object
};

class AnimationClip final : public Object {
 public:
  WrapMode wrapMode = WrapMode::Once;

  AnimationClip& AddPosition(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
  AnimationClip& AddEulerAngles(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
  AnimationClip& AddScale(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
  AnimationClip& AddColor(std::string path, const std::vector<std::pair<float, Color>>& keys);
  AnimationClip& AddFloat(std::string path, std::string name, const std::vector<std::pair<float, float>>& keys,
                          std::function<void(GameObject&, float)> setter);
  AnimationClip& AddEvent(float time, std::string functionName, std::function<void(GameObject&)> callback);
  // Makes the clip last at least this long (a pause after the last key).
  AnimationClip& SetLength(float seconds);

  // The time of its last key or event, or the length set.
  float length() const { return clipLength; }
  const std::vector<AnimationCurveBinding>& Bindings() const { return bindings; }
  const std::vector<AnimationEvent>& Events() const { return events; }

  // Clip time for a play time by the wrap mode.
  float WrapTime(float playTime) const;
  // Writes every binding's value at clip time t into root and its children.
  void Sample(GameObject& root, float t) const;
  // Calls the events whose time lies in (from, to] of clip time.
  void FireEvents(GameObject& root, float from, float to) const;

 private:
  AnimationClip& AddVectorCurve(std::string path, AnimatedProperty property,
                                const std::vector<std::pair<float, Vector3>>& keys);
  void Extend(float time) { clipLength = std::max(clipLength, time); }
  std::vector<AnimationCurveBinding> bindings;
  std::vector<AnimationEvent> events;
  float clipLength = 0;
};

// The object at path under root ("" is root itself), or null.
GameObject* ResolvePath(GameObject& root, const std::string& path);
// The binding's value at clip time t (linear between keys).
void EvaluateKeys(const std::vector<Keyframe>& keys, float t, float out[4]);

}  // namespace Engine
