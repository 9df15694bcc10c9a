// Level indices wrap round, also below zero; an empty database refuses instead of dividing by zero.
#include <gtest/gtest.h>

#include "game/level/DataBase/LevelsDataBase.h"

namespace {

using GameLogic::LevelLogic::DataBase::LevelLoadException;
using GameLogic::LevelLogic::DataBase::LevelsDataBase;
using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;

LevelsDataBase ThreeLevels() {
  return LevelsDataBase(LevelsParser("level\ta\nS\nlevel\tb\nS\t1\nlevel\tc\nS\t1\t1", "t"));
}

TEST(LevelsDataBase, IndicesWrapRound) {
  LevelsDataBase db = ThreeLevels();
  ASSERT_EQ(db.AmountLevels(), 3);
  EXPECT_EQ(&db.GetLevel(0), &db.GetLevel(3));
  EXPECT_EQ(&db.GetLevel(0), &db.GetLevel(6));
  // 4 % 3 is 1, the second level, which is "b" with two columns.
  EXPECT_EQ(db.GetLevel(4).Columns(), 2);
  EXPECT_EQ(db.GetSource(4).name, "b");
  EXPECT_EQ(db.GetSource(5).headerLine, 5);
}

TEST(LevelsDataBase, NegativeIndicesWrapWithANonNegativeRemainder) {
  LevelsDataBase db = ThreeLevels();
  EXPECT_EQ(db.WrapIndex(-1), 2);
  EXPECT_EQ(db.WrapIndex(-3), 0);
  // In C++ the remainder takes the sign of the dividend: -4 % 3 is -1, and adding 3 gives 2. For
  // -3 it is already 0 and nothing may be added.
  EXPECT_EQ(db.WrapIndex(-4), 2);
  EXPECT_EQ(db.WrapIndex(std::numeric_limits<int>::min()), std::numeric_limits<int>::min() % 3 + 3);
  EXPECT_EQ(db.WrapIndex(std::numeric_limits<int>::max()), std::numeric_limits<int>::max() % 3);
}

TEST(LevelsDataBase, EmptyDatabaseThrowsAClearError) {
  // Neither line is a level header, so no level is read.
  LevelsDataBase db(LevelsParser("just a title\nS\t1", "levels.txt"));
  EXPECT_EQ(db.AmountLevels(), 0);
  try {
    db.GetLevel(0);
    FAIL();
  } catch (const LevelLoadException& e) {
    EXPECT_STREQ(e.what(), "levels.txt: the level file holds no level");
  }
}

}  // namespace
