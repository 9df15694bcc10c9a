/*
 * Drives an engine world by hand: stepping advances a manual clock, then runs a frame, and key
 * taps and timed waits are built on that step. Meanwhile a log receiver collects exception lines
 * under a mutex, and the destructor turns them into test failures unless they were expected.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/input/Input.h"

namespace Testing {

// The lines Engine::World::Guard, the routines, tweens and callback queues write for what they caught.
TestWorld::TestWorld()
    : receiverId(Engine::Log::AddReceiver([this](Engine::LogLevel level, const std::string& message) {
        if (level != Engine::LogLevel::Error) return;
        if (!message.starts_with("Exception in ") && !message.starts_with("Unknown exception in ")) return;
        std::lock_guard lock(thrownMutex);
        thrown.push_back(message);
      })),
      worldPtr(std::make_unique<Engine::World>(manualClock)) {}

TestWorld::~TestWorld() {
  // The world goes first, while the receiver still listens, so exceptions thrown during teardown
  // count too.
  worldPtr.reset();
  Engine::Log::RemoveReceiver(receiverId);
  if (frameExceptionsExpected) return;
  for (const auto& message : FrameExceptions()) ADD_FAILURE() << "frame code threw: " << message;
}

std::vector<std::string> TestWorld::FrameExceptions() const {
  std::lock_guard lock(thrownMutex);
  return thrown;
}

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
  // Rounds up, but forgives a rounding error: a quotient of 3.0000000001 gives 3 frames, not 4,
  // while 3.2 gives 4.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  Step(frames, dt);
}

std::filesystem::path SourceDir() {
  // The environment variable wins over the path compiled in.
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
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code error;
  std::filesystem::remove_all(dir, error);
}

}  // namespace Testing
