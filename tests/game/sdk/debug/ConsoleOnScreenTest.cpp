/*
 * Exercises the on-screen log console at two levels. The plain list is filled by hand to check how
 * filtering, collapsing and trimming shape what is shown, while the component is driven through a
 * test world with real log calls, key presses, acceleration and a button press. Logged lines are
 * held back until the next frame, so these tests call Step before reading records. Where the debug
 * tools are compiled out, the component must stay inert, and the tests that need a working window
 * are skipped.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/input/Input.h"
#include "game/sdk/debug/ConsoleOnScreen.h"
#include "game/sdk/debug/DebugToolsAvailable.h"
#include "tests/support/TestWorld.h"

using Kestrova::ConsoleOnScreen;
using KestrovaSDK::ConsoleLogList;
using KestrovaSDK::Log;
using KestrovaSDK::LogType;

namespace {

Log Record(const char* message, LogType type = LogType::Log) { return Log{1, message, "", type}; }

// Flattens records to "count message" so one comparison covers order, merging and counts; a record
// made by Record always starts with count 1.
std::vector<std::string> Lines(const std::vector<Log>& logs) {
  std::vector<std::string> lines;
  for (const Log& log : logs) lines.push_back(std::to_string(log.count) + " " + log.message);
  return lines;
}

// The run "a a b a a a" gives 2, 1 and 3 because b separates the two groups. The final "a" is a
// Warning, so it stays apart from the three before it even though the text is equal.
TEST(ConsoleLogList, CollapseMergesOnlyConsecutiveEqualRecords) {
  ConsoleLogList list;
  for (const char* m : {"a", "a", "b", "a", "a", "a"}) list.Add(Record(m));
  list.Add(Record("a", LogType::Warning));
  EXPECT_EQ(Lines(list.Visible()).size(), 7u);
  list.collapsed = true;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Lines(list.Visible()), (std::vector<std::string>{"2 a", "1 b", "3 a", "1 a"}));
  EXPECT_EQ(list.Records().size(), 7u);  // collapsing only changes what is shown
}

// Hiding the error first makes the two "x" records neighbours, so they merge into "2 x".
// Collapsing before filtering would leave two separate "1 x" rows.
TEST(ConsoleLogList, FiltersByTypeBeforeCollapsing) {
  ConsoleLogList list;
  list.Add(Record("x"));
  list.Add(Record("boom", LogType::Error));
  list.Add(Record("x"));
  list.shown[static_cast<std::size_t>(LogType::Error)] = false;
  list.collapsed = true;
  EXPECT_EQ(Lines(list.Visible()), std::vector<std::string>{"2 x"});
}

TEST(ConsoleLogList, RestrictKeepsTheNewest) {
  ConsoleLogList list;
  for (const char* m : {"1", "2", "3", "4"}) list.Add(Record(m));
  list.Restrict(2);
  EXPECT_EQ(Lines(list.Records()), (std::vector<std::string>{"1 3", "1 4"}));
}

class ConsoleOnScreenTest : public ::testing::Test {
 protected:
  ConsoleOnScreen* Make(bool openOnStart = true) {
    Engine::BuildScope scope;  // fields are set before the console starts, as the editor would
    auto* console = Engine::GameObject::Create("Console")->AddComponent<ConsoleOnScreen>();
    console->openOnStart = openOnStart;
    return console;
  }
  Testing::TestWorld t;
};

TEST_F(ConsoleOnScreenTest, LinesFromAnyThreadJoinTheListOnTheNextFrame) {
  auto* console = Make();
  // The worker is joined before the main thread logs, which fixes the order of the two records
  // checked below.
  std::thread worker([] { Engine::Log::Warning("from a worker"); });
  worker.join();
  Engine::Log::Info("from the main thread");
  // Outside a template, if constexpr still compiles both branches, so Logs, IsVisible and View
  // must exist in either build.
  if constexpr (!KestrovaSDK::DebugToolsAvailable) {
    t.Step();
    EXPECT_TRUE(console->Logs().Records().empty());
    EXPECT_FALSE(console->IsVisible());
    EXPECT_EQ(console->View(), nullptr);
    return;
  }
  EXPECT_TRUE(console->Logs().Records().empty());
  t.Step();
  ASSERT_EQ(console->Logs().Records().size(), 2u);
  EXPECT_EQ(console->Logs().Records()[0].message, "from a worker");
  EXPECT_EQ(console->Logs().Records()[0].type, LogType::Warning);
  EXPECT_EQ(console->Logs().Records()[1].type, LogType::Log);
}

TEST_F(ConsoleOnScreenTest, ToggleKeyAndShakeShowIt) {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) GTEST_SKIP() << "no console in a release build";
  auto* console = Make(false);
  t.Step();
  EXPECT_FALSE(console->IsVisible());
  auto& input = t.world().Service<Engine::Input>();
  input.PushKey(Engine::Key::BackQuote, true);
  t.Step();
  EXPECT_TRUE(console->IsVisible());
  EXPECT_TRUE(console->View()->Window()->activeSelf());
  // The key is released for a frame so that the next push counts as a new press and hides the
  // window again.
  input.PushKey(Engine::Key::BackQuote, false);
  t.Step();
  input.PushKey(Engine::Key::BackQuote, true);
  t.Step();
  EXPECT_FALSE(console->IsVisible());
  // An acceleration of length 2.5 leaves the window hidden, while 2.5 on two axes gives a length
  // of about 3.54 and shows it. The shake threshold has to lie between these.
  input.SetAcceleration({0, 2.5f, 0});
  t.Step();
  EXPECT_FALSE(console->IsVisible());
  input.SetAcceleration({2.5f, 2.5f, 0});
  t.Step();
  EXPECT_TRUE(console->IsVisible());
}

TEST_F(ConsoleOnScreenTest, WindowRowsClearAndRestrict) {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) GTEST_SKIP() << "no console in a release build";
  auto* console = Make();
  console->restrictLogCount = true;
  console->maxLogCount = 3;
  for (int i = 0; i < 5; ++i) Engine::Log::Info("line {}", i);
  t.Step();
  ASSERT_EQ(console->Logs().Records().size(), 3u);
  EXPECT_EQ(console->Logs().Records().front().message, "line 2");
  EXPECT_EQ(console->WindowRect().x, 20);
  EXPECT_EQ(console->WindowRect().width, static_cast<float>(Engine::Screen::width() - 40));
  // The button is found by its path in the window, so renaming or moving these objects breaks the
  // lookup. Its press empties the list at once, with no step needed.
  Engine::Transform* clear = console->View()->Window()->transform().Find("Bar/Actions/Clear");
  ASSERT_NE(clear, nullptr);
  clear->gameObject().GetComponent<Engine::UI::Button>()->Press();
  EXPECT_TRUE(console->Logs().Records().empty());
}

// There is nothing to compare here: the test passes if the last step finishes without a crash. The
// pointer must not be used after the first step.
TEST_F(ConsoleOnScreenTest, StopsListeningWhenDestroyed) {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) GTEST_SKIP() << "no console in a release build";
  auto* console = Make();
  Engine::Destroy(&console->gameObject());
  t.Step();
  Engine::Log::Info("after the console");  // must not reach a destroyed component
  t.Step();
}

}  // namespace
