/*
 * Checks that an event calls the handlers it had when the raise began, in the order they were
 * added, and that a scoped subscription ends with its scope.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using Engine::Event;

TEST(EventTest, RaiseCallsSnapshotInSubscriptionOrder) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared before the handler that captures it by reference, and filled in once the second Add
  // has returned its id.
  Engine::SubscriptionId second = 0;
  event.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    event.Remove(second);                              // removed mid-raise: still called this time
    event.Add([&](int) { calls.push_back("late"); });  // added mid-raise: not called this time
  });
  second = event.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late"}));
}

TEST(EventTest, ScopedSubscriptionRemovesOnScopeExit) {
  Event<> event;
  int count = 0;
  {
    Engine::ScopedSubscription<> sub(event, [&] { ++count; });
    event.Raise();
  }
  event.Raise();
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(event.Empty());
}
