/*
 * Feeds key, mouse, touch and acceleration events to the Input service of a test world and checks
 * what game code reads back. Events are pushed between frames and t.Step() runs the frame that
 * takes them up, so nearly every check goes push, step, read. One-frame states such as down, up
 * and pointer samples are gone after the following step, while a held key or button lasts until
 * its release is pushed. The fixture builds a new world for each test, so no key or finger carries
 * over from one to the next.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Records what the facade reports in each physics step and update, as game code would see it.
class KeyProbe : public Component {
 public:
  // Summed over physics steps, not frames, so one press can count more than once.
  int physicsDowns = 0;
  // One three-letter code for each update: D for down, H for held, U for up, and a dash where that
  // state is false.
  std::vector<std::string> updates;

 protected:
  void OnPhysicsStep() override {
    // The test pushes kBackKey while this asks for Escape, so the count rises only if both mean
    // the same key.
    if (Input::GetKeyDown(Key::Escape)) ++physicsDowns;
  }
  void OnUpdate() override {
    std::string s;
    s += Input::GetKeyDown(Key::Space) ? 'D' : '-';
    s += Input::GetKey(Key::Space) ? 'H' : '-';
    s += Input::GetKeyUp(Key::Space) ? 'U' : '-';
    updates.push_back(s);
  }
};

class InputTest : public ::testing::Test {
 protected:
  // Must stay above the reference below: members are built in order, and that reference is taken
  // from this world's services.
  Testing::TestWorld t;
  Input& input = t.world().Service<Input>();
};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
  auto* probe = GameObject::Create("probe")->AddComponent<KeyProbe>();
  t.Step();
  input.PushKey(Key::Space, true);
  t.Step();
  t.Step();
  input.PushKey(Key::Space, true);  // auto-repeat while held is no new press
  t.Step();
  input.PushKey(Key::Space, false);
  t.Step();
  t.Step();
  // One entry for each of the six steps. The press frame reads both down and held, the repeated
  // push leaves "-H-" unchanged, and the release frame reads up but no longer held.
  EXPECT_EQ(probe->updates, (std::vector<std::string>{"---", "DH-", "-H-", "-H-", "--U", "---"}));
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameReadsAsBothDownAndUp) {
  input.PushKey(Key::Return, true);
  // Both edges are kept although the key ends the frame released, so a tap shorter than a frame is
  // not lost to code that asks only once per update.
  input.PushKey(Key::Return, false);
  t.Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  EXPECT_TRUE(Input::GetKeyUp(Key::Return));
  EXPECT_FALSE(Input::GetKey(Key::Return));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, BackKeyDownIsSeenByEveryPhysicsStepOfItsFrameOnly) {
  auto* probe = GameObject::Create("probe")->AddComponent<KeyProbe>();
  Time::SetFixedDeltaTime(0.02f);
  t.Step(1, 0.02);
  input.PushKey(kBackKey, true);
  // 0.05 / 0.02 is 2.5, so the number of fixed steps depends on the time left over from the frame
  // before.
  t.Step(1, 0.05);  // two or three fixed steps fall into this frame
  int inPressFrame = probe->physicsDowns;
  t.Step(1, 0.05);
  // At least two proves that the first physics step does not use up the press. The equal count
  // after the next frame, which has physics steps of its own, proves that the press ends with its
  // frame.
  EXPECT_GE(inPressFrame, 2);
  EXPECT_EQ(probe->physicsDowns, inPressFrame);
}

TEST_F(InputTest, MouseButtonsAreKeysAndCountForAnyKey) {
  input.PushMouseMove({10, 20});
  input.PushMouseButton(Engine::MouseButton::Left, true);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(Engine::MouseButton::Left));
  EXPECT_TRUE(Input::GetMouseButton(Engine::MouseButton::Left));
  // The left button and Mouse0 share one state, which is why a button also counts for anyKey.
  EXPECT_TRUE(Input::GetKey(Key::Mouse0));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
  t.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(Engine::MouseButton::Left));
  EXPECT_TRUE(Input::GetMouseButton(Engine::MouseButton::Left));
  input.PushMouseButton(Engine::MouseButton::Left, false);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(Engine::MouseButton::Left));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MouseAndFingersBecomePointerSamplesInOrder) {
  input.PushMouseMove({5, 5});
  input.PushMouseButton(Engine::MouseButton::Left, true);
  input.PushMouseMove({8, 9});
  input.PushMouseButton(Engine::MouseButton::Right, true);
  input.PushMouseMove({9, 9});
  input.PushTouch(3, {50, 60}, TouchPhase::Began);
  input.PushMouseButton(Engine::MouseButton::Left, false);
  t.Step();
  const auto& s = input.PointerSamples();
  // Seven events give seven samples, but not one each. The first move gives none because no button
  // is held yet, and the last move gives two because left and right are both down.
  ASSERT_EQ(s.size(), 7u);
  auto is = [](const PointerSample& p, int id, Vector2 pos, PointerAction a) {
    return p.pointerId == id && p.position == pos && p.action == a;
  };
  // The left button reports as pointer 0, the right one as -2 and a finger under its own id.
  // Button samples carry the position of the latest mouse move, so the right press is at (8, 9).
  EXPECT_TRUE(is(s[0], 0, {5, 5}, PointerAction::Down));
  EXPECT_TRUE(is(s[1], 0, {8, 9}, PointerAction::Move));
  EXPECT_TRUE(is(s[2], -2, {8, 9}, PointerAction::Down));
  EXPECT_TRUE(is(s[3], 0, {9, 9}, PointerAction::Move));
  EXPECT_TRUE(is(s[4], -2, {9, 9}, PointerAction::Move));
  EXPECT_TRUE(is(s[5], 3, {50, 60}, PointerAction::Down));
  EXPECT_TRUE(is(s[6], 0, {9, 9}, PointerAction::Up));
  t.Step();
  EXPECT_TRUE(input.PointerSamples().empty());
}

TEST_F(InputTest, TouchesReportPhaseAndPerFrameDeltaThenDisappearAfterEnding) {
  input.PushTouch(0, {100, 100}, TouchPhase::Began);
  t.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());

  input.PushTouch(0, {104, 101}, TouchPhase::Moved);
  input.PushTouch(0, {110, 103}, TouchPhase::Moved);
  input.PushTouch(1, {300, 300}, TouchPhase::Began);
  t.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  Touch first = Input::GetTouch(0);
  EXPECT_EQ(first.fingerId, 0);
  EXPECT_EQ(first.phase, TouchPhase::Moved);
  EXPECT_EQ(first.position, Vector2(110, 103));
  // Measured from the last frame's (100, 100) to (110, 103). Counting from the event before would
  // give only (6, 2).
  EXPECT_EQ(first.deltaPosition, Vector2(10, 3));  // the whole frame's movement
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

  // A finger without new events stays listed, as Stationary with no movement.
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());

  input.PushTouch(0, {112, 103}, TouchPhase::Ended);
  t.Step();
  // A lifted finger stays for one frame so that its Ended phase can be read. It is dropped on the
  // next step and finger 1 moves up to index 0: an index is a place in the list, not a finger id.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  t.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, ReleaseAllLiftsEverythingHeldSoNothingStaysStuck) {
  input.PushKey(Key::W, true);
  input.PushMouseButton(Engine::MouseButton::Left, true);
  input.PushTouch(2, {1, 1}, TouchPhase::Began);
  t.Step();
  input.ReleaseAll();
  t.Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  // One sample for the mouse button and one for the finger; the W key makes none. They arrive as
  // Cancel and not Up, so listeners can tell this from a real release.
  ASSERT_EQ(input.PointerSamples().size(), 2u);
  EXPECT_EQ(input.PointerSamples()[0].action, PointerAction::Cancel);
  EXPECT_EQ(input.PointerSamples()[1].action, PointerAction::Cancel);
}

TEST_F(InputTest, AccelerationIsZeroUntilTheDeviceReportsOne) {
  t.Step();
  EXPECT_EQ(Input::acceleration(), Vector3::Zero());
  input.SetAcceleration({0, -1, 0.5f});
  t.Step();
  EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0.5f));
}

TEST_F(InputTest, UnknownAxisThrowsWithItsName) {
  try {
    Input::GetAxis("Jump");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"Jump\""), std::string::npos);
  }
}

struct AxisCase {
  std::vector<Key> held;
  float horizontal;
  float vertical;
};

// GoogleTest finds this by argument lookup and uses it to describe a failing case. Keys are shown
// as their numbers.
void PrintTo(const AxisCase& c, std::ostream* os) {
  *os << "keys";
  for (Key k : c.held) *os << " " << static_cast<int>(k);
  *os << " -> " << c.horizontal << "," << c.vertical;
}

class AxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisTest, ArrowsAndWasdDriveTheAxes) {
  Testing::TestWorld t;
  auto& input = t.world().Service<Input>();
  for (Key k : GetParam().held) input.PushKey(k, true);
  t.Step();
  // The full value is there in the first frame after the press, with no ramp, so GetAxis and
  // GetAxisRaw agree.
  EXPECT_EQ(Input::GetAxis("Horizontal"), GetParam().horizontal);
  EXPECT_EQ(Input::GetAxis("Vertical"), GetParam().vertical);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
}

// Two keys for the same direction do not add up: LeftArrow with A gives -1, not -2. The two axes
// are independent, so D with W gives 1 on both.
INSTANTIATE_TEST_SUITE_P(
    Keys, AxisTest,
    ::testing::Values(AxisCase{{}, 0, 0}, AxisCase{{Key::LeftArrow}, -1, 0}, AxisCase{{Key::D}, 1, 0},
                      AxisCase{{Key::A}, -1, 0}, AxisCase{{Key::RightArrow}, 1, 0}, AxisCase{{Key::W}, 0, 1},
                      AxisCase{{Key::UpArrow}, 0, 1}, AxisCase{{Key::S}, 0, -1}, AxisCase{{Key::DownArrow}, 0, -1},
                      AxisCase{{Key::A, Key::D}, 0, 0},  // both ways cancel
                      AxisCase{{Key::LeftArrow, Key::A}, -1, 0}, AxisCase{{Key::D, Key::W}, 1, 1}));

}  // namespace
