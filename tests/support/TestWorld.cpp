/*
 * Drives a world frame by frame on a manual clock, which moves forward before each frame, and
 * supplies the source and temporary folders tests work in.
 */
#include "tests/support/TestWorld.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/input/Input.h"

namespace Testing {

TestWorld::TestWorld() : worldPtr(std::make_unique<Engine::World>(manualClock)) {}

TestWorld::~TestWorld() = default;

void TestWorld::PressKey(Engine::Key key) {
  auto& input = worldPtr->Service<Engine::Input>();
  input.PushKey(key, true);
  Step();
  input.PushKey(key, false);
  Step();
}

void TestWorld::Step(int count, double dt) {
  for (int i = 0; i < count; ++i) {
    manualClock.Advance(dt);
    worldPtr->Frame();
  }
}

void TestWorld::StepSeconds(double seconds, double dt) {
  // Rounds up to whole frames: 0.05 s at 1/30 s is 1.5, so 2 frames. The 1e-9 keeps a quotient
  // that lands a hair above a whole number from costing an extra frame.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  Step(frames, dt);
}

std::filesystem::path SourceDir() {
  // The environment variable wins over the path set at compile time; the working directory serves
  // only when neither is set.
  if (const char* env = std::getenv("LAWNSLIDE_SOURCE_DIR")) return env;
#ifdef LAWNSLIDE_SOURCE_DIR
  return LAWNSLIDE_SOURCE_DIR;
#else
  return std::filesystem::current_path();
#endif
}

TempDir::TempDir() {
  std::random_device device;
  std::mt19937_64 random(device());
  dir = std::filesystem::temp_directory_path() / ("lawnslide-test-" + std::to_string(random()));
  std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
  // With an error code, a failed removal is reported there instead of throwing out of the
  // destructor.
  std::error_code error;
  std::filesystem::remove_all(dir, error);
}

}  // namespace Testing
