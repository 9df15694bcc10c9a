// The segment-walk scene played through the keyboard, as a player would.
#include <gtest/gtest.h>

#include "content/segment/SegmentWalkScene.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/gameplay/decorations/WinText.h"
#include "game/gameplay/segment/CubeController.h"
#include "game/gameplay/segment/GameState.h"
#include "game/gameplay/segment/TextScoreUiView.h"
#include "tests/support/GameFixture.h"

namespace {

using Engine::Key;
using MainScripts::GameState;

class SegmentWalkSceneTest : public ::testing::Test {
 protected:
  SegmentWalkSceneTest() {
    Engine::Log::SetConsoleEnabled(false);
    t.world().Scenes().Load(t.world().Scenes().BuildIndexOf(Content::SegmentWalk::kSceneName));
    t.Step();
  }
  // Looked up afresh on each call, because winning reloads the scene and replaces this object. A
  // pointer kept across the restart would dangle.
  GameState* State() { return Engine::FindObjectOfType<GameState>(); }
  PlayerScripts::CubeController* Cube() { return State()->Player()->GetComponent<PlayerScripts::CubeController>(); }
  // Reads the text on screen, not the counter. It lags behind SegmentsPassed while the score
  // animates.
  std::string Score() {
    return Engine::FindObjectOfType<UserInterface::TextScoreUiView>()->GetComponent<Engine::UI::Text>()->text;
  }

  // Presses a key for one frame and waits until the hop has landed and been judged.
  void Hop(Key key) {
    auto& input = t.world().Service<Engine::Input>();
    input.PushKey(key, true);
    t.Step();
    // The release is queued here and seen in the next frame, so the key counts as held for exactly
    // one.
    input.PushKey(key, false);
    // Makes sure a hop has begun. Otherwise the wait below would end at once and the test would
    // judge the pad the cube already stood on.
    ASSERT_TRUE(Cube()->IsMoving());
    t.StepUntil([&] { return !Cube()->IsMoving(); }, 60);
    t.Step(2);
  }

  Testing::GameFixture game;
  Testing::TestWorld& t = game.test();
};

TEST_F(SegmentWalkSceneTest, ThePlayerStartsOnTheStartPadWithNothingPassed) {
  ASSERT_NE(State(), nullptr);
  ASSERT_NE(State()->Player(), nullptr);
  // The start pad lies at the origin, which is also how the last test recognises a fresh start.
  EXPECT_EQ(State()->Player()->transform().position(), Engine::Vector3::Zero());
  EXPECT_EQ(State()->SegmentsPassed(), 0);
  EXPECT_EQ(Score(), "0");
  EXPECT_TRUE(State()->IsGameCyrcleInProcess());
}

TEST_F(SegmentWalkSceneTest, EachSegmentLandedOnCountsOnceAndTheScoreFollows) {
  Hop(Key::RightArrow);
  EXPECT_EQ(State()->SegmentsPassed(), 1);
  t.StepSeconds(0.5);  // the score pops and changes at its peak
  EXPECT_EQ(Score(), "1");
  // The two scores differ: the text counts segments, 1 here, while the total game score gives ten
  // for the same segment.
  EXPECT_EQ(State()->TotalGameScore(), 10);
  Hop(Key::LeftArrow);   // back to the start pad: not a segment
  Hop(Key::RightArrow);  // the same segment again
  EXPECT_EQ(State()->SegmentsPassed(), 1);
  Hop(Key::DownArrow);  // into the water: nothing to mow
  EXPECT_EQ(State()->SegmentsPassed(), 1);
}

TEST_F(SegmentWalkSceneTest, MowingThePathWinsAndTheSceneStartsAgain) {
  // Eleven hops that never land on the same place twice, so none is wasted on a segment already
  // counted. They use the letter keys, where the test above uses the arrows.
  for (Key key : {Key::D, Key::D, Key::W, Key::A, Key::A, Key::W, Key::D, Key::D, Key::D, Key::W, Key::W}) Hop(key);
  GameState* won = State();
  EXPECT_EQ(won->SegmentsPassed(), won->totalSegments);
  EXPECT_FALSE(won->IsGameCyrcleInProcess());
  auto* caption = Engine::FindObjectOfType<UserInterface::WinText>();
  ASSERT_NE(caption, nullptr) << "the win caption shows";
  // A Ref turns false once its object is destroyed, which proves that the scene was really
  // rebuilt. The plain pointer must not be used after the wait below.
  Engine::Ref<GameState> before(won);
  // Long enough for the win caption to have its time and for the scene to load again.
  t.StepSeconds(2.2);
  EXPECT_FALSE(before);
  ASSERT_NE(State(), nullptr);
  EXPECT_EQ(State()->SegmentsPassed(), 0);
  EXPECT_EQ(State()->Player()->transform().position(), Engine::Vector3::Zero());
  EXPECT_EQ(Engine::FindObjectOfType<UserInterface::WinText>(), nullptr) << "hidden again";
}

}  // namespace
