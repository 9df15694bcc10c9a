// The shipped level file: read by the game's parser, every level solvable and trap-free (the game
// has no restart), growing from 5x5 to 12x16.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/level/DataBase/LevelsDataBase.h"
#include "tests/support/TestWorld.h"
#include "tools/levels/LevelChecks.h"

namespace {

// Binary mode keeps the bytes exactly as stored, with no newline translation. The stream's state
// is not tested, so a file that did not open gives empty text.
std::string ShippedText() {
  std::ifstream in(Testing::SourceDir() / "assets/levels/levels.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedLevels, EveryLevelIsSolvableAndTrapFree) {
  const Tools::Levels::CheckOutcome outcome = Tools::Levels::CheckLevels(ShippedText(), "assets/levels/levels.txt");
  // Only lines that contain "error" are quoted in the failure message; the verdict itself comes
  // from Ok().
  std::string problems;
  for (const std::string& line : outcome.lines)
    if (line.find("error") != std::string::npos) problems += line + "\n";
  EXPECT_TRUE(outcome.Ok()) << problems;
  EXPECT_GE(outcome.levels, 100);
}

TEST(ShippedLevels, GrowFromFiveByFiveToTwelveBySixteen) {
  using GameLogic::LevelLogic::DataBase::LevelsDataBase;
  using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;
  LevelsDataBase db(LevelsParser(ShippedText(), "levels.txt"));
  // ASSERT stops the test here, because the next lines index the first and last level, which an
  // empty database does not have.
  ASSERT_GE(db.AmountLevels(), 100);
  EXPECT_EQ(db.GetLevel(0).Dimensions(), Engine::Vector2Int(5, 5));
  EXPECT_EQ(db.GetLevel(db.AmountLevels() - 1).Dimensions(), Engine::Vector2Int(12, 16));
  for (int i = 1; i < db.AmountLevels(); ++i) {
    const auto before = db.GetLevel(i - 1).Dimensions(), now = db.GetLevel(i).Dimensions();
    // Neighbours are compared by cell count, not side by side: a 5x8 level (40) may follow a 6x6
    // one (36), and equal counts pass.
    EXPECT_LE(before.x * before.y, now.x * now.y) << "level " << db.GetSource(i).name;
    EXPECT_EQ(db.GetSource(i).name, std::to_string(i + 1));
  }
}

}  // namespace
