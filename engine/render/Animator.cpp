/*
 * Runs a state machine whose states play clips on the object and its children. The controller
 * holds the states and transitions, while the Animator holds the current state's name, the
 * triggers and bools, and the ClipPlayer. Each Tick takes the transitions that fire, then advances
 * the clip, then looks once more for a way out if the clip ended. Every state change goes through
 * Enter, which records the values a clip is about to overwrite so that Rebind can put them back.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AnimationService.h"
#include "engine/render/Renderer.h"

namespace Engine {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  // The first state added becomes the default unless one was set already. The copy must come
  // before name is moved from below.
  if (defaultState.empty()) defaultState = name;
  states.push_back({std::move(name), std::move(clip), speed});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
  transitions.push_back(std::move(transition));
  return *this;
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

void Animator::OnEnable() {
  gameObject().world().Service<AnimationService>().Add(this);
  // Enabling restarts at the default state, but triggers and bools set earlier still count.
  current.clear();
  player.Reset();
  if (runtimeAnimatorController)
    if (const AnimatorState* state = runtimeAnimatorController->FindState(runtimeAnimatorController->defaultState))
      Enter(*state, 0);
}

void Animator::OnDisable() { gameObject().world().Service<AnimationService>().Remove(this); }

// Saves the present value of each path and property the clip animates, once per pair. The first
// value seen is kept, so entering a second clip that moves the same child does not record a
// half-animated pose as its default.
void Animator::CaptureDefaults(const AnimationClip& clip) {
  for (const AnimationCurveBinding& binding : clip.Bindings()) {
    if (binding.property == AnimatedProperty::Custom) continue;  // a setter cannot be read back
    bool known = false;
    for (const SavedValue& saved : defaults)
      known = known || (saved.path == binding.path && saved.property == binding.property);
    GameObject* target = ResolvePath(gameObject(), binding.path);
    // A path that does not resolve is not recorded, so the next Enter tries it again.
    if (known || !target) continue;
    SavedValue saved{binding.path, binding.property, {}, {}};
    const Transform& t = target->transform();
    if (binding.property == AnimatedProperty::LocalPosition) saved.vector = t.localPosition();
    if (binding.property == AnimatedProperty::LocalEulerAngles) saved.vector = t.localEulerAngles();
    if (binding.property == AnimatedProperty::LocalScale) saved.vector = t.localScale();
    if (binding.property == AnimatedProperty::Color)
      if (auto* renderer = target->GetComponent<Renderer>()) saved.color = renderer->color;
    defaults.push_back(saved);
  }
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  current = state.name;
  stateSpeed = state.speed;
  if (!state.clip) {
    player.Reset();
    return;
  }
  // Must come before the clip starts writing, or the saved values would be the clip's own.
  CaptureDefaults(*state.clip);
  // The start is a fraction of the clip: 0.5 in a clip of 4 seconds starts at 2.
  player.Start(state.clip, normalizedTime * state.clip->length());
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  const AnimatorState* state = runtimeAnimatorController ? runtimeAnimatorController->FindState(stateName) : nullptr;
  if (!state) {
    Log::Warning("Animator.Play: state \"{}\" not found on {}", stateName, gameObject().GetName());
    return;
  }
  Enter(*state, normalizedTime);
}

void Animator::SetTrigger(const std::string& name) { triggers[name] = true; }
void Animator::ResetTrigger(const std::string& name) { triggers.erase(name); }
void Animator::SetBool(const std::string& name, bool value) { bools[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools.find(name);
  return it != bools.end() && it->second;
}

// Restores the saved values before entering the default state again, so properties that its clip
// does not animate return to their defaults too. Pending triggers are dropped, but bools keep
// their values.
void Animator::Rebind() {
  for (const SavedValue& saved : defaults) {
    GameObject* target = ResolvePath(gameObject(), saved.path);
    if (!target) continue;
    Transform& t = target->transform();
    if (saved.property == AnimatedProperty::LocalPosition) t.SetLocalPosition(saved.vector);
    if (saved.property == AnimatedProperty::LocalEulerAngles) t.SetLocalEulerAngles(saved.vector);
    if (saved.property == AnimatedProperty::LocalScale) t.SetLocalScale(saved.vector);
    if (saved.property == AnimatedProperty::Color)
      if (auto* renderer = target->GetComponent<Renderer>()) renderer->color = saved.color;
  }
  triggers.clear();
  current.clear();
  player.Reset();
  if (runtimeAnimatorController)
    if (const AnimatorState* state = runtimeAnimatorController->FindState(runtimeAnimatorController->defaultState))
      Enter(*state, 0);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  info.name = current;
  info.normalizedTime = player.Clip() ? player.NormalizedTime() : 0;
  info.length = player.Clip() ? player.Clip()->length() : 0;
  return info;
}

// Takes the first transition in list order that fires and has an existing target, so the order of
// AddTransition calls is the priority. One condition is tested per transition: the trigger if
// named, else the bool, else the end of the clip. With none of them it does not fire.
bool Animator::TryTransition() {
  if (!runtimeAnimatorController) return false;
  for (const AnimatorTransition& transition : runtimeAnimatorController->transitions) {
    if (!transition.from.empty() && transition.from != current) continue;
    // An empty from matches any state except the target itself; otherwise a bool that stays true
    // would restart the target on every check.
    if (transition.from.empty() && transition.to == current) continue;
    bool fires = false;
    if (!transition.trigger.empty()) {
      auto it = triggers.find(transition.trigger);
      fires = it != triggers.end() && it->second;
    } else if (!transition.boolName.empty()) {
      fires = GetBool(transition.boolName) == transition.boolValue;
    } else if (transition.exitAtEnd) {
      // A state without a clip counts as ended and can leave at once.
      fires = !player.Clip() || player.Finished();
    }
    if (!fires) continue;
    const AnimatorState* target = runtimeAnimatorController->FindState(transition.to);
    if (!target) continue;
    // Used up only once the target is known to exist. A trigger that no transition takes stays set
    // for later frames, until ResetTrigger or Rebind.
    if (!transition.trigger.empty()) triggers.erase(transition.trigger);
    Enter(*target, 0);
    return true;
  }
  return false;
}

void Animator::Tick(float seconds) {
  // A controller given after the animator was enabled starts at its default state.
  if (current.empty() && runtimeAnimatorController)
    if (const AnimatorState* state = runtimeAnimatorController->FindState(runtimeAnimatorController->defaultState))
      Enter(*state, 0);
  // A bounded number of instant hops per frame, so a cycle of transitions cannot spin forever.
  for (int hops = 0; hops < 8 && TryTransition(); ++hops) {
  }
  // Runs after the hops, so a state just entered gets the whole frame at its own speed: 0.1
  // seconds at speed 2 and state speed 0.5 advances 0.1.
  player.Advance(gameObject(), seconds * speed * stateSpeed);
  // A clip that just ended may leave through an exit transition this same frame.
  if (player.Finished()) TryTransition();
}

}  // namespace Engine
