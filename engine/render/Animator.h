#pragma once
// Animator: plays the states of an AnimatorController on its object, once per frame after the
// frame's updates and routines (game time, or real time with UnscaledTime). A state plays one
// clip; transitions move between states when a trigger is set, a bool matches, or (exitAtEnd)
// the clip has ended. Transitions are instant. Triggers stay set until a transition uses them.
// Enabling the animator starts its default state from the beginning.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ClipPlayer.h"

namespace Engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state that holds still
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // "" from any state (never into the state it leaves)
  std::string to;
  std::string trigger;   // set: fires on this trigger
  std::string boolName;  // set: fires while the bool equals boolValue
  bool boolValue = true;
  bool exitAtEnd = false;  // fires when the state's clip has ended
};

class AnimatorController final : public Object {
 public:
  std::string defaultState;  // the first state added unless set
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  AnimatorController& AddTransition(AnimatorTransition transition);
  const AnimatorState* FindState(const std::string& name) const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  bool IsName(const std::string& value) const { return name == value; }
};

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> runtimeAnimatorController;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Starts the named state at normalizedTime (0..1 of its clip); an unknown name logs a warning
  // and changes nothing.
  void Play(const std::string& stateName, float normalizedTime = 0);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Puts back the values the animated properties had before it first played them and restarts
  // the default state.
  void Rebind();

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  bool IsInState(const std::string& name) const { return current == name; }
  // Runs one frame's worth of the state machine.
  void Tick(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(const AnimatorState& state, float normalizedTime);
  bool TryTransition();
  void CaptureDefaults(const AnimationClip& clip);
  std::string current;
  float stateSpeed = 1;
  ClipPlayer player;
  std::map<std::string, bool> bools;
  std::map<std::string, bool> triggers;
  struct SavedValue {
    std::string path;
    AnimatedProperty property;
    Vector3 vector;
    Color color;
  };
  std::vector<SavedValue> defaults;
};

}  // namespace Engine
