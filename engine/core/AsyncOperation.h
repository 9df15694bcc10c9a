#pragma once
// AsyncOperation: work that completes over later frames (scene loads, background resource loads).
// Routines can co_await a std::shared_ptr to one.
#include <functional>

#include "engine/core/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float Progress() const { return progress; }
  bool IsDone() const { return done; }
  // While false, a scene load stops at progress 0.9 and does not replace the current scene.
  bool allowSceneActivation = true;
  // Raised once, on the frame the operation completes.
  Event<AsyncOperation&> Completed;

  // Called once per frame by the world until it returns true.
  virtual bool Step() = 0;

 protected:
  void SetProgress(float value) { progress = value; }
  void Finish() {
    progress = 1.0f;
    done = true;
    Completed.Raise(*this);
    Completed.Clear();
  }

 private:
  float progress = 0.0f;
  bool done = false;
};

}  // namespace Engine
