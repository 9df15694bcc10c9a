#pragma once
// A world on a hand-driven clock for tests: step frames or seconds, never sleep.
#include <filesystem>

#include "engine/Engine.h"
#include "engine/input/Key.h"

namespace Testing {

class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 30.0;

  TestWorld();
  ~TestWorld();

  Engine::World& world() { return *worldPtr; }
  Engine::ManualClock& clock() { return manualClock; }

  // Advances the clock by dt and runs one frame, count times.
  void Step(int count = 1, double dt = kFrame);
  // Runs frames of dt until at least seconds of clock time have passed.
  void StepSeconds(double seconds, double dt = kFrame);
  // Presses key in one frame and lets it go in the next, as a tap on the keyboard.
  void PressKey(Engine::Key key);
  // Runs frames until pred() holds or maxFrames ran; returns whether it held.
  template <class Pred>
  bool StepUntil(Pred pred, int maxFrames = 10000, double dt = kFrame) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step(1, dt);
    }
    return pred();
  }

 private:
  Engine::ManualClock manualClock;
  std::unique_ptr<Engine::World> worldPtr;
};

// The project's source folder (for shipped assets in tests).
std::filesystem::path SourceDir();

// A fresh, empty folder under the system's temp dir, removed when it goes out of scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return dir; }

 private:
  std::filesystem::path dir;
};

}  // namespace Testing
