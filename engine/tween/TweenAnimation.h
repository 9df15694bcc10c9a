#pragma once
// TweenAnimation: one tween authored on an object (content sets Recipe), which game code rewinds
// and plays — a stop bounce, a punch. The tween is built on first use, stays after it ends (so it
// can be rewound and played again), belongs to this component (dies with it) and is rebuilt if
// something killed it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TweenAnimation : public Component {
 public:
  std::function<Tween(GameObject&)> Recipe;
  bool autoPlay = false;  // play once when the component starts

  void Play();     // from where it stands; a finished animation plays again only after Rewind
  void Rewind();   // back to its start values, paused
  void Restart();  // rewind and play
  bool IsPlaying() const { return tween.IsPlaying(); }
  bool IsComplete() const { return tween.IsComplete(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Tween Ensure();
  Tween tween;
};

}  // namespace Engine
