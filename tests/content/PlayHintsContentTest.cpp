// The first minute on the game screen: the hint on levels 1 and 2 until the first run, and the
// progress line with the grass still to mow.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/extras/PlayHints.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/localisation/Localizator.h"
#include "tests/support/GameFixture.h"

namespace {
using GameLogic::LevelLogic::Enums::Direction;
using Kestrova::Language;
using Kestrova::Localizator;

// Two levels of one row: the start, then three (then four) grass cells to its right.
const char* kLevels = "level\t1\r\nS\t1\t1\t1\r\nlevel\t2\r\nS\t1\t1\t1\t1\r\nlevel\t3\r\nS\t1\r\n";

// The fixture is built inside Start rather than in a constructor, because the level and the kind
// of device differ from test to test and both have to be fixed before the scene starts.
class PlayHintsContentTest : public ::testing::Test {
 protected:
  // The level index counts from zero, so Start(0) plays level 1 of kLevels. The touch setting and
  // the language are set before StartGameScene, so the hint finds both in place when it first
  // appears.
  void Start(int levelIndex, bool touchFirst = false) {
    fixture = std::make_unique<Testing::GameFixture>(kLevels, levelIndex);
    fixture->test().world().Service<Engine::Input>().SetTouchFirst(touchFirst);
    Localizator::ForceLanguageForRun(Language::English);
    fixture->StartGameScene();
    hints = Engine::FindObjectOfType<MainScripts::PlayHints>();
    ASSERT_NE(hints, nullptr);
    fixture->test().Step(2);
  }
  // The forced language is static and would outlive the test. Start sets it right after making the
  // fixture, so a null fixture means there is nothing to undo.
  ~PlayHintsContentTest() override {
    if (fixture) Localizator::ForceLanguageForRun(std::nullopt);
  }
  // Raises the swipe event directly, without pointer input. The two steps let the hint react, but
  // a run that has begun may still be going on return.
  void Swipe(Direction d) {
    ::Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(d);
    fixture->test().Step(2);
  }

  std::unique_ptr<Testing::GameFixture> fixture;
  MainScripts::PlayHints* hints = nullptr;
};

TEST_F(PlayHintsContentTest, LevelOneSaysHowToSwipeUntilTheFirstRunAndCountsTheGrassLeft) {
  Start(0);
  EXPECT_TRUE(hints->HintShown());
  EXPECT_EQ(hints->hintText->text, "Swipe, or press an arrow key") << "keys and a mouse: the keys are named";
  EXPECT_EQ(hints->progressText->text, "Grass left: 3");
  Swipe(Direction::Left);  // against the edge: no run, the hint stays
  EXPECT_TRUE(hints->HintShown());
  Swipe(Direction::Right);
  EXPECT_FALSE(hints->HintShown());
  auto* player = fixture->test().world().FindObjectOfType<PlayerScripts::PlayerObject>();
  // The count reaches zero only when the run over all three cells has ended, so the test waits for
  // the mower to stop, then gives the progress line one more frame.
  fixture->test().StepUntil([&] { return !player->IsMoving(); }, 100);
  fixture->test().Step();
  EXPECT_EQ(hints->progressText->text, "Grass left: 0");
}

TEST_F(PlayHintsContentTest, OnATouchFirstDeviceLevelOneSpeaksOfSwipingAlone) {
  Start(0, true);
  EXPECT_EQ(hints->hintText->text, "Swipe to move the mower");
}

TEST_F(PlayHintsContentTest, LevelTwoTellsTheGoalInThePlayersLanguageAndLevelThreeHasNoHint) {
  Start(1);
  EXPECT_TRUE(hints->HintShown());
  EXPECT_EQ(hints->hintText->text, "Mow all the grass to win");
  Localizator::ForceLanguageForRun(Language::German);
  // The event is raised by hand so that texts already on screen change language in the middle of
  // the scene.
  Localizator::OnLanguageChanged().Raise();
  fixture->test().Step();
  EXPECT_EQ(hints->hintText->text, "Mähe das ganze Gras, um zu gewinnen");
  EXPECT_EQ(hints->progressText->text, "Gras übrig: 4");
  // The key is asked for by zero-based index, so 2 stands for level 3.
  EXPECT_EQ(hints->HintKeyFor(2), nullptr);
}

}  // namespace
