#pragma once
// A world on a hand-driven clock for tests: step frames or seconds, never sleep.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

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
  // The engine logs what a component's frame code throws and goes on with the frame, so checks
  // that still hold would pass over it: the test fails on such a line unless it calls this first.
  void ExpectFrameExceptions() { frameExceptionsExpected = true; }
  // The frame exceptions logged so far (from this world or any code running while it lives).
  std::vector<std::string> FrameExceptions() const;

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
  // Set up first, so it outlives the world: its teardown runs frame code too. Only the frame
  // exceptions are kept (a benchmark's world may log a line a frame for a long time).
  mutable std::mutex thrownMutex;
  std::vector<std::string> thrown;
  int receiverId;
  bool frameExceptionsExpected = false;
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
