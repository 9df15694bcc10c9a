// The lawnslide-levels commands end to end, on files in a temp folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TestWorld.h"
#include "tools/levels/LevelsTool.h"

namespace {

// The exit code and the text of both streams from one run. Findings about a level file are
// expected in out, complaints about the arguments in err.
struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

ToolRun RunTool(std::vector<std::string> args) {
  // The program name goes in as argv[0] before any pointer is taken: inserting moves the strings,
  // which would leave earlier c_str() pointers dangling.
  args.insert(args.begin(), "lawnslide-levels");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  int code = Tools::Levels::RunLevelsTool(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

class LevelsTool : public testing::Test {
 protected:
  // Binary mode keeps the line endings exactly as given, so a test chooses between \r\n and \n.
  // The file is closed when the statement ends, and the returned path is the text to look for in
  // the tool's messages.
  std::string Write(const std::string& name, const std::string& text) {
    auto path = (dir.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  Testing::TempDir dir;
};

TEST_F(LevelsTool, HelpListsEveryCommand) {
  ToolRun run = RunTool({"--help"});
  EXPECT_EQ(run.code, 0);
  for (const char* command : {"check", "solve", "generate", "show"})
    EXPECT_NE(run.out.find(command), std::string::npos);
  // A command also accepts --help by itself, without its other arguments.
  EXPECT_EQ(RunTool({"generate", "--help"}).code, 0);
}

TEST_F(LevelsTool, CheckPassesGoodLevelsAndFailsATrapWithFileAndLine) {
  // Tabs separate the cells, and the Windows line endings must not become part of the last cell in
  // a row.
  const std::string good = Write("good.txt", "level\t1\r\n1\t1\tS\t1\tB\r\n");
  ToolRun ok = RunTool({"check", good});
  EXPECT_EQ(ok.code, 0) << ok.out << ok.err;
  EXPECT_NE(ok.out.find("All 1 levels are solvable and trap-free."), std::string::npos);

  const std::string trap = Write("trap.txt", "level\t1\nS\t1\nlevel\t2\nB\t1\tB\n1\tS\t1\nB\tB\tB");
  ToolRun bad = RunTool({"check", trap});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.out.find(trap + ":3: error: level \"2\": trap: after Left"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("1 of 2 levels have problems."), std::string::npos);
}

// Won by mowing the last grass cell, a level without grass would lock the player in for good.
TEST_F(LevelsTool, CheckAndSolveRefuseALevelWithoutGrass) {
  const std::string bare = Write("bare.txt", "level\t1\nS\t1\nlevel\tbare\nB\tS\tB");
  ToolRun check = RunTool({"check", bare});
  EXPECT_EQ(check.code, 1);
  EXPECT_NE(check.out.find(bare + ":3: error: level \"bare\": no grass cell, so it can never be won"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(check.out.find("cannot be solved"), std::string::npos) << check.out;  // one message is enough
  EXPECT_NE(check.out.find("1 of 2 levels have problems."), std::string::npos);
  // --level takes the position in the file, counted from 1, not the name: 2 picks the level called
  // "bare".
  ToolRun solve = RunTool({"solve", bare, "--level", "2"});
  EXPECT_EQ(solve.code, 1);
  EXPECT_NE(solve.out.find("unsolvable"), std::string::npos) << solve.out;
}

TEST_F(LevelsTool, BrokenFileFailsWithTheParsersMessage) {
  const std::string broken = Write("broken.txt", "level\t1\nS\t1\n1\t1\t1");
  ToolRun run = RunTool({"check", broken});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find(broken + ":3: error: row has 3 cells"), std::string::npos) << run.out;
  EXPECT_EQ(RunTool({"show", broken, "--level", "1"}).code, 1);
  EXPECT_EQ(RunTool({"check", (dir.path() / "missing.txt").string()}).code, 1);
}

TEST_F(LevelsTool, SolveAndShowOneLevel) {
  // Level b needs two swipes, since the piece starts between two grass cells and must run to one
  // end and then back to the other. Level a would need only one.
  const std::string file = Write("two.txt", "level\ta\nS\t1\t1\nlevel\tb\n1\tS\t1");
  ToolRun solve = RunTool({"solve", file, "--level", "2"});
  EXPECT_EQ(solve.code, 0);
  EXPECT_NE(solve.out.find("level \"b\": 2 swipes: "), std::string::npos) << solve.out;
  EXPECT_EQ(solve.out.find("level \"a\""), std::string::npos);
  ToolRun show = RunTool({"show", file, "--level", "1"});
  EXPECT_EQ(show.code, 0);
  EXPECT_NE(show.out.find("S 1 1\n"), std::string::npos) << show.out;
  // Positions run from 1 to the number of levels, so with two levels both 0 and 3 are refused.
  EXPECT_EQ(RunTool({"solve", file, "--level", "0"}).code, 1);
  ToolRun outOfRange = RunTool({"show", file, "--level", "3"});
  EXPECT_EQ(outOfRange.code, 1);
  EXPECT_NE(outOfRange.err.find("has 2 levels"), std::string::npos);
}

TEST_F(LevelsTool, SolveReportsUnknownPastTheBound) {
  // Three states are too few to settle this open level. The answer is then unknown rather than
  // unsolvable, but the exit code is still 1, so a script cannot take it for a success.
  const std::string file = Write("open.txt", "level\t1\nS\t1\t1\t1\n1\t1\tB\t1\n1\t1\t1\t1\n1\tB\t1\t1");
  ToolRun run = RunTool({"solve", file, "--max-states", "3"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("unknown"), std::string::npos) << run.out;
}

TEST_F(LevelsTool, GeneratedFilesPassCheckAndAppendKeepsNumbering) {
  const std::string out = (dir.path() / "new.txt").string();
  // An ASSERT, because the append below builds on this file.
  ASSERT_EQ(RunTool({"generate", "--seed", "5", "--size", "6x6", "--count", "2", "--output", out}).code, 0);
  // The first run named its levels 1 and 2, so numbering goes on from 3 and the last level is 4.
  // Its size differs from the first two, which shows that one file can mix sizes.
  ToolRun appended = RunTool(
      {"generate", "--seed", "6", "--size", "7x8", "--count", "2", "--first-number", "3", "--output", out, "--append"});
  ASSERT_EQ(appended.code, 0) << appended.err;
  ToolRun check = RunTool({"check", out});
  EXPECT_EQ(check.code, 0) << check.out;
  EXPECT_NE(check.out.find("All 4 levels are solvable and trap-free."), std::string::npos);
  EXPECT_NE(check.out.find("level \"4\": 7x8"), std::string::npos) << check.out;
  // Without --output the levels are printed. The same seed, size and count must give the same text
  // as the first run, which still has to stand unchanged at the start of the appended file.
  ToolRun same = RunTool({"generate", "--seed", "5", "--size", "6x6", "--count", "2"});
  std::ifstream in(out);
  std::string firstTwo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last printed character is left out on both sides, so the comparison covers the level text
  // and not how the output ends.
  EXPECT_EQ(firstTwo.substr(0, same.out.size() - 1), same.out.substr(0, same.out.size() - 1));
}

TEST_F(LevelsTool, BadSizeIsRejected) {
  // Only an x may stand between width and height; the refusal goes to err with exit code 1.
  ToolRun run = RunTool({"generate", "--seed", "1", "--size", "5by5", "--count", "1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("--size must be WxH"), std::string::npos);
}

}  // namespace
