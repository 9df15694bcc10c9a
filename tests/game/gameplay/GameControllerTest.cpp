#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/level/LevelController.h"
#include "game/localisation/Localizator.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {
using CoreScripts::PlayerData::PlayerData;
using GameLogic::GameController;
using GameLogic::LevelLogic::Enums::Direction;

void Swipe(Direction d) { Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(d); }
int LevelIndex() { return PlayerData::DataProgress()->CurrentLevelIndex(); }

class GameControllerTest : public ::testing::Test {
 protected:
  void Start(const std::string& levels, int index = 0) {
    fixture = std::make_unique<Testing::GameFixture>(levels, index);
    fixture->StartGameScene();
    game = Engine::FindObjectOfType<GameController>();
    ASSERT_NE(game, nullptr);
    game->LevelWonEvent.Add([this] { ++wins; });
    fixture->test().Step();
  }
  Testing::TestWorld& t() { return fixture->test(); }
  PlayerScripts::PlayerObject& piece() { return *game->Player(); }

  std::unique_ptr<Testing::GameFixture> fixture;
  GameController* game = nullptr;
  int wins = 0;
};

// One row: the start, then three grass cells to its right.
const char* kRow = "level\t1\r\nS\t1\t1\t1\r\n";

TEST_F(GameControllerTest, WonOnTheThirdFillAndTheIndexGrowsOnce) {
  Start(kRow);
  Swipe(Direction::Right);
  EXPECT_TRUE(piece().IsMoving());
  ASSERT_TRUE(t().StepUntil([&] { return wins > 0; }, 200));
  EXPECT_EQ(game->AmountResources(), 4);
  EXPECT_EQ(LevelIndex(), 1);
  EXPECT_FALSE(piece().CanMove());
  Swipe(Direction::Left);  // after the win, before the next level: nothing
  t().Step(30);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(LevelIndex(), 1);
  EXPECT_FALSE(piece().IsMoving());
}

// A reload or a kill right after the win must find the next level, not wait for the next period.
TEST_F(GameControllerTest, TheWinIsSavedAtOnce) {
  Start(kRow);
  std::uint32_t before = PlayerData::GetCountSaves();
  Swipe(Direction::Right);
  ASSERT_TRUE(t().StepUntil([&] { return wins > 0; }, 200));
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 1);
  PlayerData::LoadSaves();  // what a new run would read
  EXPECT_EQ(LevelIndex(), 1);
}

TEST_F(GameControllerTest, SwipesWhileRunningChangeNothing) {
  Start("level\t1\r\n1\t1\tS\t1\t1\t1\r\n");
  Swipe(Direction::Right);
  t().Step();
  Engine::Quaternion heading = piece().transform().rotation();
  Swipe(Direction::Left);
  t().Step();
  EXPECT_EQ(piece().transform().rotation(), heading);
  EXPECT_TRUE(t().StepUntil([&] { return !piece().IsMoving(); }, 200));
  EXPECT_EQ(game->AmountResources(), 4);  // start + the three to the right, nothing to the left
}

TEST_F(GameControllerTest, SwipeTowardsANeighbouringBarrierNeitherTurnsNorMoves) {
  Start("level\t1\r\nB\tS\t1\r\n");
  Engine::Vector3 before = piece().transform().position();
  Engine::Quaternion heading = piece().transform().rotation();
  Swipe(Direction::Left);
  t().Step(10);
  EXPECT_FALSE(piece().IsMoving());
  EXPECT_EQ(piece().transform().position(), before);
  EXPECT_EQ(piece().transform().rotation(), heading);
}

TEST_F(GameControllerTest, IndexPastTheLastLevelWrapsButTheCaptionKeepsCounting) {
  Start("level\t1\r\nS\t1\r\nlevel\t2\r\nS\t1\t1\r\nlevel\t3\r\nS\t1\t1\t1\r\nlevel\t4\r\nS\t1\r\nlevel\t5\r\nS\t1\r\n",
        5);
  auto* levels = Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>();
  EXPECT_EQ(levels->AmountCellsWithResources(), 2);  // level 1's start and its one grass cell
  EXPECT_EQ(game->levelText->text, "Level 6");
}

// The index counts in 64 bits: past the 32-bit maximum the caption keeps counting up, and an
// edited save's negative index plays the first level with caption 1.
TEST_F(GameControllerTest, CaptionNeverOverflowsOrGoesNegative) {
  const struct {
    std::int64_t saved;
    const char* caption;
    std::int64_t afterWin;
    const char* captionAfterWin;
  } cases[] = {
      {2147483646, "Level 2147483647", 2147483647, "Level 2147483648"},
      {2147483647, "Level 2147483648", 2147483648, "Level 2147483649"},
      {-5, "Level 1", 1, "Level 2"},
      {std::numeric_limits<std::int64_t>::max(), "Level 9223372036854775808", 0, "Level 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Start(kRow);
    PlayerData::DataProgress()->SetCurrentLevelIndex(c.saved);
    game->RefreshLevel();
    EXPECT_EQ(game->levelText->text, c.caption);
    Swipe(Direction::Right);
    ASSERT_TRUE(t().StepUntil([&] { return wins > 0; }, 200));
    EXPECT_EQ(PlayerData::DataProgress()->CurrentLevelIndex(), c.afterWin);
    game->RefreshLevel();
    EXPECT_EQ(game->levelText->text, c.captionAfterWin);
    wins = 0;
    fixture.reset();
  }
}

TEST_F(GameControllerTest, LevelWithoutGrassShowsTheErrorScreenNamingIt) {
  Start("level\t1\r\nB\tS\tB\r\n");
  EXPECT_TRUE(game->ShowsError());
  EXPECT_TRUE(game->errorScreen->activeSelf());
  EXPECT_NE(game->errorText->text.find("levels.txt:1: level \"1\" has no grass cell, so it can never be won"),
            std::string::npos)
      << game->errorText->text;
}

TEST_F(GameControllerTest, BrokenLevelFileShowsTheErrorScreen) {
  Start("level\r\nS\t1\r\n");  // a header with no name
  EXPECT_TRUE(game->ShowsError());
  ASSERT_TRUE(game->errorScreen);
  EXPECT_TRUE(game->errorScreen->activeSelf());
  EXPECT_NE(game->errorText->text.find("levels.txt:1"), std::string::npos) << game->errorText->text;
}

}  // namespace

namespace {

// A language chosen in the settings popup while a level is on screen: the caption changes at once.
TEST_F(GameControllerTest, TheCaptionFollowsALanguageChangeAtOnce) {
  Start(kRow, 2);
  EXPECT_EQ(game->levelText->text, "Level 3");
  Kestrova::Localizator::ChangeLanguage(Kestrova::Language::Russian);
  EXPECT_EQ(game->levelText->text, "Уровень 3");
  Kestrova::Localizator::ChangeLanguage(Kestrova::Language::English);
  EXPECT_EQ(game->levelText->text, "Level 3");
}

}  // namespace
