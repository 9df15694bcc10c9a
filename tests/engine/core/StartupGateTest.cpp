// The gate background loaders wait at: open unless held, and a held gate lets its waiters go
// when released, or after the longest wait they allow.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/StartupGate.h"

namespace {

using namespace std::chrono_literals;
namespace Gate = Engine::StartupGate;

TEST(StartupGateTest, OpenUnlessHeldAndAHeldGateLetsItsWaitersGoWhenReleased) {
  Gate::WaitUntilReleased(1h);  // never held: returns at once
  Gate::Hold();
  Gate::WaitUntilReleased(0ms);  // held, but this waiter allows no wait
  std::atomic<bool> through{false};
  std::thread waiter([&] {
    Gate::WaitUntilReleased(1h);
    through = true;
  });
  Gate::Release();
  waiter.join();
  EXPECT_TRUE(through.load());
  Gate::WaitUntilReleased(1h);  // stays open
}

}  // namespace
