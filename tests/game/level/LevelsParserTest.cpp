// The level file format: line ends, trimming, padding, names, and each load failure's message.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/level/DataBase/LevelsDataBase.h"
#include "tests/game/level/LevelTestContent.h"

namespace {

using GameLogic::LevelLogic::DataBase::LevelLoadException;
using GameLogic::LevelLogic::DataBase::LevelsDataBase;
using GameLogic::LevelLogic::DataBase::ParserToDataBaseConverter;
using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;
using T = GameLogic::LevelLogic::Enums::TypeLevelItem;

// Turns the grid, which is indexed by column and then row, into a list of rows, so expected values
// can be laid out as in the level text.
std::vector<std::vector<T>> Rows(const GameLogic::LevelLogic::DataBase::LevelGrid& grid) {
  std::vector<std::vector<T>> rows(static_cast<std::size_t>(grid.Rows()));
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Columns(); ++c) rows[static_cast<std::size_t>(r)].push_back(grid(c, r));
  return rows;
}

std::vector<std::vector<T>> OnlyLevel(const std::string& text) {
  LevelsDataBase db(LevelsParser(text, "test.txt"));
  // EXPECT_EQ, because ASSERT_EQ can be used only in functions that return void. If no level was
  // read, GetLevel(0) throws and the test still fails.
  EXPECT_EQ(db.AmountLevels(), 1);
  return Rows(db.GetLevel(0));
}

using LevelTesting::B, LevelTesting::S, LevelTesting::R, LevelTesting::N;

TEST(LevelsParser, WorkedExampleGivesColumnsByRows) {
  LevelsParser parser("level\t1\r\nB\tB\tB\tB\r\nB\tS\t1\tB\r\nB\tB\tB\tB", "test.txt");
  ASSERT_EQ(parser.Length(), 1);
  EXPECT_EQ(parser[0].Name, "1");
  EXPECT_EQ(parser[0].HeaderLine, 1);
  // Dimension 0 is columns and dimension 1 is rows. The header line is not counted as a row.
  EXPECT_EQ(parser[0].Items.GetLength(0), 4);
  EXPECT_EQ(parser[0].Items.GetLength(1), 3);
  // `auto` makes a copy of the grid, which is needed because the temporary database is gone at the
  // end of this statement.
  auto grid = LevelsDataBase(parser).GetLevel(0);
  EXPECT_EQ(grid(1, 1), S);
  EXPECT_EQ(grid(2, 1), R);
  EXPECT_EQ(grid(0, 2), B);
}

TEST(LevelsParser, LineFeedAndCarriageReturnLineFeedGiveTheSameGrids) {
  const std::string lf = "level\t1\nB\tS\t1\n1\t\tB\nlevel\t2\nS\t1";
  std::string crlf;
  // Each line feed becomes a carriage return and a line feed, so the two texts differ in nothing
  // but their line ends.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  LevelsDataBase a(LevelsParser(lf, "a")), b(LevelsParser(crlf, "b"));
  ASSERT_EQ(a.AmountLevels(), 2);
  ASSERT_EQ(b.AmountLevels(), 2);
  EXPECT_EQ(a.GetLevel(0), b.GetLevel(0));
  EXPECT_EQ(a.GetLevel(1), b.GetLevel(1));
}

TEST(LevelsParser, FinalLineBreakAddsOneRowOfNone) {
  EXPECT_EQ(OnlyLevel("level\t1\nS\t1"), (std::vector<std::vector<T>>{{S, R}}));
  // The empty text after the last line break counts as a row of its own and is padded to the
  // level's width of two.
  EXPECT_EQ(OnlyLevel("level\t1\nS\t1\n"), (std::vector<std::vector<T>>{{S, R}, {N, N}}));
  EXPECT_EQ(OnlyLevel("level\t1\r\nS\t1\r\n"), (std::vector<std::vector<T>>{{S, R}, {N, N}}));
}

// The row "\t\tB\t1" loses both leading tabs, so its B lands in column 0 and column 2 is padded.
// In "1\t\t1" the empty cell lies between two others and therefore stays in place.
TEST(LevelsParser, TrimmingShiftsRowsAndShortRowsArePadded) {
  // Leading empty cells are trimmed away; the first row fixes the width; shorter rows pad with None.
  EXPECT_EQ(OnlyLevel("level\t1\nB\t1\tB\n\t\tB\t1\nS\n1\t\t1"),
            (std::vector<std::vector<T>>{{B, R, B}, {B, R, N}, {S, N, N}, {R, N, R}}));
  LevelsParser parser("level\t1\nB\tB\tB\nS", "t");
  // GetMatch reads absent and empty cells alike as None, so the difference can be seen only here,
  // in the parser's own items.
  EXPECT_FALSE(parser[0].Items(1, 1).has_value());  // absent, not empty text
  EXPECT_EQ(*parser[0].Items(0, 1), "S");
}

TEST(LevelsParser, BlankLineBeforeNextHeaderAddsRowOfNone) {
  LevelsDataBase db(LevelsParser("level\t1\nS\t1\n\nlevel\t2\nS\t1", "t"));
  // The blank line belongs to the level above it. The second level starts at its own header and
  // gains no row.
  EXPECT_EQ(Rows(db.GetLevel(0)), (std::vector<std::vector<T>>{{S, R}, {N, N}}));
  EXPECT_EQ(Rows(db.GetLevel(1)), (std::vector<std::vector<T>>{{S, R}}));
}

TEST(LevelsParser, TextBeforeTheFirstHeaderIsIgnored) {
  // The six-cell row before the header neither sets a width nor starts a level, so the level is
  // two cells wide.
  EXPECT_EQ(OnlyLevel("Lawn maps\tv2\nB\tB\tB\tB\tB\tB\nlevel\t1\nS\t1"), (std::vector<std::vector<T>>{{S, R}}));
}

TEST(LevelsParser, ByteOrderMarkDoesNotBecomePartOfTheName) {
  // These three bytes are the UTF-8 byte order mark. Left in place, they would make the first
  // piece differ from the header word, and that piece would be taken as the name. The escape \xBF
  // ends before the "l", which is not a hex digit.
  LevelsParser parser("\xEF\xBB\xBFlevel\t4\nS\t1", "t");
  EXPECT_EQ(parser[0].Name, "4");
}

struct NameCase {
  const char* header;
  const char* name;
};
class LevelNames : public testing::TestWithParam<NameCase> {};
TEST_P(LevelNames, FirstPieceThatIsNotTheHeaderWord) {
  // The row "S" is needed because a header with no row under it is refused.
  LevelsParser parser(std::string(GetParam().header) + "\nS", "t");
  EXPECT_EQ(parser[0].Name, GetParam().name);
}
// "level 12" contains no tab, so it is a single piece that differs from the header word and
// becomes the name as a whole. Empty pieces are skipped, and pieces after the name, such as "x",
// are ignored. The "\r" case turns into a full Windows line end once the test appends its "\n".
INSTANTIATE_TEST_SUITE_P(Headers, LevelNames,
                         testing::Values(NameCase{"level\t12", "12"}, NameCase{"level\t\t7\t\t", "7"},
                                         NameCase{"level 12", "level 12"}, NameCase{"\tlevel\tfirst\tx", "first"},
                                         NameCase{"level\t3\r", "3"}));

struct CodeCase {
  const char* code;
  T type;
};
class CellCodes : public testing::TestWithParam<CodeCase> {};
TEST_P(CellCodes, ExactWholeCellMatch) {
  EXPECT_EQ(ParserToDataBaseConverter::GetMatch(std::string(GetParam().code)), GetParam().type);
}
// A code that is not known reads as None and raises no error. Letter case and spaces count, and
// "11" is one unknown code, not two resource cells.
INSTANTIATE_TEST_SUITE_P(Codes, CellCodes,
                         testing::Values(CodeCase{"", N}, CodeCase{"B", B}, CodeCase{"S", S}, CodeCase{"1", R},
                                         CodeCase{"b", N}, CodeCase{"s", N}, CodeCase{" 1", N}, CodeCase{"1 ", N},
                                         CodeCase{"11", N}, CodeCase{"X", N}));

TEST(LevelsParser, AbsentCellIsNone) { EXPECT_EQ(ParserToDataBaseConverter::GetMatch(std::nullopt), N); }

TEST(LevelsParser, InnerSpacesReadAsNoneButOuterOnesAreTrimmed) {
  // " 1" inside a row stays " 1" (None); a space at the row's very start is trimmed with the row.
  EXPECT_EQ(OnlyLevel("level\t1\n 1\t 1\tb\ts"), (std::vector<std::vector<T>>{{R, N, N, N}}));
}

struct FailureCase {
  const char* text;
  const char* expected;  // the whole message
};
class LoadFailures : public testing::TestWithParam<FailureCase> {};
TEST_P(LoadFailures, NameTheFileTheLineAndTheFault) {
  try {
    // Parsing and conversion both run inside the try block, so the case passes whichever of the
    // two throws.
    LevelsDataBase db(LevelsParser(GetParam().text, "levels.txt"));
    FAIL() << "no error for: " << GetParam().text;
  } catch (const LevelLoadException& e) {
    EXPECT_STREQ(e.what(), GetParam().expected);
  }
}
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LoadFailures,
    testing::Values(FailureCase{"level\t1\nS\t1\nlevel\t\t\n1",
                                "levels.txt:3: the header line names no level (expected a name after \"level\")"},
                    FailureCase{"level\t1\nlevel\t2\nS", "levels.txt:1: level \"1\" has no row under its header"},
                    FailureCase{"level\t1\nS\t1\nlevel\t2", "levels.txt:3: level \"2\" has no row under its header"},
                    FailureCase{"level\t1\r\nS\t1\r\n1\t1\t1\r\n",
                                "levels.txt:3: row has 3 cells, more than the 2 of the first row of level \"1\""},
                    // A blank line right under a header makes the level one column wide.
                    FailureCase{"level\t1\n\nS\t1",
                                "levels.txt:3: row has 2 cells, more than the 1 of the first row of level \"1\""}));

// A level far larger than any screen shows is refused at once, naming the line, instead of
// being built for minutes.
TEST(LevelsParser, OversizedLevelsAreRefusedWithTheirLine) {
  std::string wide = "level\t1\nS";
  for (int i = 0; i < 200'000; ++i) wide += "\t1";
  std::string tall = "level\t2\nS\t1";
  for (int i = 1; i < 150; ++i) tall += "\n1\t1";
  // Exactly as large as the limits allow. It has to load, which shows that the limits themselves
  // are still accepted.
  std::string largest = "level\t3";
  for (int r = 0; r < LevelsParser::MaxRows; ++r) {
    largest += "\n";
    for (int c = 0; c < LevelsParser::MaxColumns; ++c) largest += c ? "\t1" : (r ? "1" : "S");
  }
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {wide, "big.txt:2: level \"1\" is 200001 cells wide; a level may have at most 100 columns"},
      {tall, "big.txt:102: level \"2\" has more than 100 rows; a level may have at most 100"},
  };
  for (const auto& c : cases) {
    try {
      LevelsDataBase db(LevelsParser(c.text, "big.txt"));
      // ADD_FAILURE records the failure and lets the loop go on to the next case, where FAIL would
      // leave the test.
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const LevelLoadException& e) {
      EXPECT_STREQ(e.what(), c.expected);
    }
  }
  LevelsDataBase db(LevelsParser(largest, "big.txt"));
  EXPECT_EQ(db.GetLevel(0).Dimensions(), (Engine::Vector2Int{LevelsParser::MaxColumns, LevelsParser::MaxRows}));
}

TEST(LevelsParser, HeaderAtTheEndFollowedByALineBreakHasOneBlankRow) {
  LevelsParser parser("level\t1\nS\nlevel\t2\n", "t");
  ASSERT_EQ(parser.Length(), 2);
  // The line break after the header leaves one empty line, which counts as a row. The same header
  // without that line break is refused for having no row.
  EXPECT_EQ(parser[1].Items.Rows(), 1);
}

TEST(LevelsParser, NullTextAssetLogsAndReadsNoLevel) {
  // The capture has to exist before the parser, because the error is logged while the parser is
  // being constructed.
  Engine::LogCapture log;
  LevelsParser parser(static_cast<const Engine::TextAsset*>(nullptr));
  EXPECT_EQ(parser.Length(), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "textAsset is null"));
}

TEST(LevelsParser, TextAssetNameNamesTheFileInErrors) {
  Engine::TextAsset asset("level\t1\nS\nS\t1");
  asset.SetName("levels/levels.txt");
  EXPECT_THROW(
      {
        try {
          LevelsParser parser(&asset);
        } catch (const LevelLoadException& e) {
          EXPECT_EQ(e.Error().file, "levels/levels.txt");
          EXPECT_EQ(e.Error().line, 3);
          // Throws the same exception on after its fields are checked, because EXPECT_THROW passes
          // only if the exception leaves the block.
          throw;
        }
      },
      LevelLoadException);
}

}  // namespace
