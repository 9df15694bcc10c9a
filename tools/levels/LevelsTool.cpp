/*
 * Turns a command line into one of four actions on level files and reports through the two streams
 * the caller passes in. RunLevelsTool binds the flags of all subcommands to one Options object,
 * parses, then hands that object to the matching function. Checking, solving and drawing start
 * from the file's text, while generating gets its levels from DesignLevels and may write a file.
 * Failures inside an action travel as exceptions up to RunLevelsTool, which prints them and turns
 * them into exit code 1.
 */
#include "tools/levels/LevelsTool.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/level/DataBase/LevelsDataBase.h"
#include "tools/cli/CommandLine.h"
#include "tools/levels/LevelChecks.h"
#include "tools/levels/LevelDesigner.h"

namespace Tools::Levels {
namespace {

using GameLogic::LevelLogic::DataBase::LevelLoadException;
using GameLogic::LevelLogic::DataBase::LevelsDataBase;
using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;

// Bad input or a file that cannot be read or written. RunLevelsTool catches it as std::exception,
// so the message needs no tool name of its own.
class ToolError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LevelsDataBase LoadLevels(const std::string& path) { return LevelsDataBase(LevelsParser(ReadFile(path), path)); }

// --level counts levels in the file from 1, as the level numbers in the shipped file do.
int LevelIndex(const LevelsDataBase& db, int level, const std::string& path) {
  // With 3 levels, 1 gives index 0 and 3 gives index 2, while 0 and 4 throw. In a file without
  // levels no number is in range.
  if (level < 1 || level > db.AmountLevels())
    throw ToolError(path + " has " + std::to_string(db.AmountLevels()) + " levels; --level " + std::to_string(level) +
                    " is out of range");
  return level - 1;
}

// Filled by the parser through references, so it must exist before the options are registered and
// outlive the parse. Subcommands share fields such as file and maxStates, which works because
// exactly one subcommand runs.
struct Options {
  std::string file;
  int level = 0;
  bool oneLevel = false;  // --level was given
  std::size_t maxStates = DefaultMaxStates;
  std::size_t maxMegabytes = DefaultMaxBytes >> 20;
  DesignOptions design;
  std::string size = "5x5";
  int firstNumber = 1;
  std::string output;
  bool append = false;
};

int Check(const Options& o, std::ostream& out) {
  CheckOutcome outcome = CheckLevels(ReadFile(o.file), o.file, o.maxStates);
  for (const std::string& line : outcome.lines) out << line << '\n';
  return outcome.Ok() ? 0 : 1;
}

int Solve(const Options& o, std::ostream& out) {
  LevelsDataBase db = LoadLevels(o.file);
  // Both ends are inclusive. A file without levels gives last = -1, so the loop is skipped and
  // allSolved, false from the start, makes the exit code 1.
  int first = 0, last = db.AmountLevels() - 1;
  if (o.oneLevel) first = last = LevelIndex(db, o.level, o.file);
  bool allSolved = db.AmountLevels() > 0;
  for (int i = first; i <= last; ++i) {
    const auto& source = db.GetSource(i);
    // The qualified name is needed: inside this function a plain Solve finds the function itself,
    // which hides the search. The shift turns megabytes into bytes, so 256 becomes 268,435,456.
    SearchResult result = Tools::Levels::Solve(StopGraph(db.GetLevel(i)), o.maxStates, o.maxMegabytes << 20);
    out << o.file << ":" << source.headerLine << ": level \"" << source.name << "\": ";
    if (result.status == SearchStatus::Solved)
      out << result.swipes.size() << (result.swipes.size() == 1 ? " swipe: " : " swipes: ")
          << SwipesText(result.swipes);
    else if (result.status == SearchStatus::Unsolvable)
      out << "unsolvable";
    else
      out << "unknown (more than " << result.states << " states: --max-states " << o.maxStates << ", --max-memory "
          << o.maxMegabytes << ")";
    out << " [" << result.states << " states]\n";
    // An unsolved level does not end the loop: the rest are still reported, and the exit code
    // carries the failure. Unknown counts as a failure just like unsolvable.
    allSolved = allSolved && result.status == SearchStatus::Solved;
  }
  return allSolved ? 0 : 1;
}

// Writes straight into design while parsing, so after a throw its columns and rows may already
// have changed.
void ParseSize(const std::string& size, DesignOptions& design) {
  char x = 0;
  std::istringstream in(size);
  // For "8x10", reading the 10 runs into the end of the text and sets eof. In "8x10a" reading
  // stops at the a, eof stays unset and the size is refused.
  if (!(in >> design.columns >> x >> design.rows) || (x != 'x' && x != 'X') || !in.eof() || design.columns < 2 ||
      design.rows < 2 || design.columns > 64 || design.rows > 64)
    throw ToolError("--size must be WxH with 2 to 64 columns and rows, e.g. 8x10 (got \"" + size + "\")");
}

// Takes the options by value because it completes the design part from the size text and the
// shared state bound.
int Generate(Options o, std::ostream& out) {
  ParseSize(o.size, o.design);
  o.design.maxStates = o.maxStates;
  std::vector<DesignedLevel> designed = DesignLevels(o.design);
  std::vector<NamedLevel> named;
  for (std::size_t i = 0; i < designed.size(); ++i)
    named.push_back({std::to_string(o.firstNumber + static_cast<int>(i)), designed[i].grid});
  // The text is complete before the output file is opened, so a failed design or a level the
  // format cannot hold leaves an existing file untouched.
  std::string text = LevelFileText(named);
  if (o.output.empty()) {
    // The level text has no final line break, so one is added here for the terminal. The file
    // written below goes without it.
    out << text << '\n';
    return 0;
  }
  std::string existing;
  // Must come before the ofstream below, whose trunc empties the file. A file that cannot be
  // opened here counts as empty, so --append also works when the output does not exist yet.
  if (o.append) {
    std::ifstream in(o.output, std::ios::binary);
    if (in) existing = ReadFile(o.output);
  }
  std::ofstream file(o.output, std::ios::binary | std::ios::trunc);
  // Old text written by this tool ends without a line break, so one is put between it and the new
  // levels. With nothing before them it would only add a blank first line.
  file << existing << (existing.empty() ? "" : "\n") << text;
  // Writes are buffered, so a full disk may show only at the flush. A failed open is caught here
  // too, since the stream stays in its failed state.
  if (!file.flush()) throw ToolError("cannot write " + o.output);
  // Printed only when the levels went to a file, which keeps standard output pure level text
  // otherwise. "at most" marks a count taken from a known solution that is not proven shortest.
  for (std::size_t i = 0; i < designed.size(); ++i)
    out << "level " << named[i].name << ": " << (designed[i].shortest ? "" : "at most ") << designed[i].moves
        << " swipes, " << designed[i].states << " states\n";
  return 0;
}

int Show(const Options& o, std::ostream& out) {
  LevelsDataBase db = LoadLevels(o.file);
  const int index = LevelIndex(db, o.level, o.file);
  const auto& source = db.GetSource(index);
  const auto& grid = db.GetLevel(index);
  out << "level \"" << source.name << "\" (" << o.file << ":" << source.headerLine << "), " << grid.Columns() << "x"
      << grid.Rows() << "\n"
      << Drawing(grid);
  return 0;
}

}  // namespace

int RunLevelsTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "lawnslide-levels: check, solve, generate and show lawnslide level files.\n"
      "Drawings use B barrier, S start, 1 grass, . empty; rows in file order, so Top moves down the page.",
      "lawnslide-levels"};
  Tools::Cli::AddVersion(app);
  // Exactly one subcommand must be given, which the dispatch at the end relies on.
  app.require_subcommand(1);
  Options o;

  auto* check = app.add_subcommand("check", "Check every level: one start, all grass reachable, no trap, solvable");
  check->add_option("FILE", o.file, "level file")->required();
  check->add_option("--max-states", o.maxStates, "search bound for levels that have a trap");

  auto* solve = app.add_subcommand("solve", "Shortest swipe sequence that mows every grass cell");
  solve->add_option("FILE", o.file, "level file")->required();
  auto* solveLevel = solve->add_option("--level", o.level, "only the N-th level of the file (1 = first)");
  solve->add_option("--max-states", o.maxStates, "give up with \"unknown\" past this many states");
  solve
      ->add_option("--max-memory", o.maxMegabytes,
                   "give up with \"unknown\" before the search takes more MB (the whole search at its peak; the "
                   "process adds the level and its graph, a few MB)")
      ->check(CLI::Range(1, 1 << 20));

  auto* generate = app.add_subcommand("generate", "Make new solvable, trap-free levels in the level file format");
  generate->add_option("--seed", o.design.seed, "random seed; the same seed gives the same levels")->required();
  generate->add_option("--size", o.size, "grid size WxH (columns x rows)")->required();
  generate->add_option("--count", o.design.count, "number of levels")->required()->check(CLI::Range(1, 10000));
  generate->add_option("--min-moves", o.design.minMoves, "shortest solution at least this many swipes");
  generate->add_option("--max-moves", o.design.maxMoves, "shortest solution at most this many swipes");
  generate
      ->add_option("--max-states", o.maxStates,
                   "exact search bound per level; past it the carve's own swipes count as its solution")
      ->default_val(200'000);
  generate->add_flag("--exact-only", o.design.exactOnly,
                     "drop levels the exact search cannot settle (every level's swipe count is then its shortest)");
  generate->add_option("--attempts", o.design.maxAttempts, "candidate levels to try before giving up");
  generate->add_option("--first-number", o.firstNumber, "name of the first level; the next ones count up");
  generate->add_option("--output", o.output, "write to this file instead of standard output");
  generate->add_flag("--append", o.append, "add to the end of --output instead of replacing it");

  auto* show = app.add_subcommand("show", "Draw one level as text");
  show->add_option("FILE", o.file, "level file")->required();
  show->add_option("--level", o.level, "the N-th level of the file (1 = first)")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Not only mistakes end up here: CLI11 also reports --help by throwing a ParseError.
    return Tools::Cli::Exit(app, e, out, err);
  }
  // Known only after parsing. Testing level for 0 instead would make an explicit --level 0 solve
  // the whole file rather than fail as out of range.
  o.oneLevel = solveLevel->count() > 0;
  try {
    if (check->parsed()) return Check(o, out);
    if (solve->parsed()) return Solve(o, out);
    if (generate->parsed()) return Generate(o, out);
    // No test needed: one subcommand was parsed and the other three are ruled out.
    return Show(o, out);
  } catch (const LevelLoadException& e) {
    // Printed as it stands, without the tool name that other errors get.
    err << e.what() << '\n';
  } catch (const std::exception& e) {
    err << "lawnslide-levels: " << e.what() << '\n';
  }
  return 1;
}

}  // namespace Tools::Levels
