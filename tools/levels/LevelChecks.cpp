/*
 * Turns the text of a level file into the lines and counts of a CheckOutcome. CheckLevels parses
 * the whole text first, then analyses the levels one by one and hands each report to a fresh
 * LevelChecker. The checker writes into the shared outcome: one summary line for the level, then
 * an error line for each problem it finds. A closing tally follows, unless the text failed to
 * parse or held no level.
 */
#include "tools/levels/LevelChecks.h"

#include "game/level/DataBase/LevelsDataBase.h"
#include "tools/levels/LevelAnalysis.h"

namespace Tools::Levels {
namespace {

using GameLogic::LevelLogic::DataBase::LevelLoadException;
using GameLogic::LevelLogic::DataBase::LevelsDataBase;
using GameLogic::LevelLogic::DataBase::LevelSource;
using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;

// Joined with semicolons because CellText already puts a comma inside each cell: "column 3, row 2;
// column 4, row 2".
std::string CellList(const std::vector<Engine::Vector2Int>& cells) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) text += "; ";
    text += CellText(cells[i]);
  }
  return text;
}

class LevelChecker {
 public:
  // Both arguments are kept as references, so they must outlive the checker.
  LevelChecker(const LevelSource& source, CheckOutcome& outcome) : source(source), outcome(outcome) {}

  // The tests are independent, so one level can produce several error lines.
  void Check(const LevelReport& report) {
    Summary(report);
    if (report.starts == 0) Problem(source.headerLine, "no start cell");
    if (report.starts > 1)
      Problem(source.headerLine, std::to_string(report.starts) + " start cells; a level needs exactly one");
    for (Engine::Vector2Int cell : report.unreachableResources)
      Problem(RowLine(cell.y), "grass at " + CellText(cell) + " can never be mowed");
    if (report.trap) ReportTrap(report, *report.trap);
    // Won by mowing the last grass cell: without any, the player could never leave the level.
    if (report.starts > 0 && report.resources == 0) Problem(source.headerLine, "no grass cell, so it can never be won");
    // An undecided search counts as a problem too. Levels without a start or without grass are
    // left out here: the solver calls them unsolvable, and they already have a more exact message
    // above.
    if (report.starts > 0 && report.resources > 0 && report.solvable != SearchStatus::Solved)
      Problem(source.headerLine, report.solvable == SearchStatus::Unsolvable
                                     ? std::string("cannot be solved")
                                     : "could not be settled within the state limit (" +
                                           std::to_string(report.searchedStates) + " states)");
  }

  bool HadProblem() const { return hadProblem; }

 private:
  // Builds one sentence from whichever losses the trap holds, joined by "and" when it has both a
  // lost position and lost grass. An empty swipe list means the trap is there from the start.
  void ReportTrap(const LevelReport& report, const Trap& trap) {
    std::string text = "trap: after " + (trap.swipes.empty() ? std::string("the start") : SwipesText(trap.swipes));
    if (trap.lostPosition) text += " the piece can no longer reach " + CellText(*trap.lostPosition);
    if (!trap.lostGrass.empty()) {
      if (trap.lostPosition) text += " and";
      text += " grass at " + CellList(trap.lostGrass) + " can no longer be mowed";
    }
    if (!report.stronglyConnected) text += " (the stop graph is not strongly connected)";
    Problem(source.headerLine, text);
  }

  // Does not mark the level as bad, even when it says "unsolvable"; only Problem does. Without a
  // start the trap clause is dropped, since TrapFree() is true whenever no trap was recorded.
  void Summary(const LevelReport& report) {
    std::string text = Prefix(source.headerLine) + std::to_string(report.columns) + "x" + std::to_string(report.rows) +
                       ", " + std::to_string(report.resources) + " grass, " + std::to_string(report.starts) +
                       (report.starts == 1 ? " start" : " starts") + ", " +
                       std::to_string(report.unreachableResources.size()) + " unreachable, " +
                       (report.starts == 0         ? "no stop graph"
                        : report.stronglyConnected ? "stop graph strongly connected"
                                                   : "stop graph not strongly connected") +
                       ", " +
                       (report.solvable == SearchStatus::Solved    ? "solvable"
                        : report.solvable == SearchStatus::Unknown ? "solvable: unknown"
                                                                   : "unsolvable") +
                       (report.starts == 0  ? ""
                        : report.TrapFree() ? ", trap-free"
                                            : ", has a trap");
    outcome.lines.push_back(text);
  }

  // The flag stays set, so a level with three problems still counts once in levelsWithProblems.
  void Problem(int line, const std::string& what) {
    hadProblem = true;
    outcome.lines.push_back(source.file + ":" + std::to_string(line) + ": error: level \"" + source.name +
                            "\": " + what);
  }

  std::string Prefix(int line) const {
    return source.file + ":" + std::to_string(line) + ": level \"" + source.name + "\": ";
  }
  int RowLine(int row) const { return source.headerLine + 1 + row; }

  const LevelSource& source;
  CheckOutcome& outcome;
  bool hadProblem = false;
};

}  // namespace

std::string CellText(Engine::Vector2Int cell) {
  return "column " + std::to_string(cell.x) + ", row " + std::to_string(cell.y);
}

// Gives an empty string for no swipes, so ReportTrap supplies its own wording in that case.
std::string SwipesText(const std::vector<Direction>& swipes) {
  std::string text;
  for (std::size_t i = 0; i < swipes.size(); ++i) {
    if (i) text += ' ';
    text += ToString(swipes[i]);
  }
  return text;
}

CheckOutcome CheckLevels(const std::string& text, const std::string& fileName, std::size_t maxStates) {
  CheckOutcome outcome;
  try {
    LevelsDataBase db(LevelsParser(text, fileName));
    outcome.levels = db.AmountLevels();
    // With levels at 0 Ok() is false, and the tally at the end is skipped as well.
    if (outcome.levels == 0) outcome.lines.push_back(fileName + ": error: the file holds no level");
    for (int i = 0; i < db.AmountLevels(); ++i) {
      LevelChecker checker(db.GetSource(i), outcome);
      checker.Check(Analyse(db.GetLevel(i), maxStates));
      // The bool adds 0 or 1.
      outcome.levelsWithProblems += checker.HadProblem();
    }
  } catch (const LevelLoadException& e) {
    // Returns before the tally, leaving the parser's own file, line and message as the last line.
    // Other exception types pass through to the caller.
    outcome.fileError = true;
    outcome.lines.push_back(e.Error().file + ":" + std::to_string(e.Error().line) + ": error: " + e.Error().message);
    return outcome;
  }
  if (outcome.Ok())
    outcome.lines.push_back("All " + std::to_string(outcome.levels) + " levels are solvable and trap-free.");
  else if (outcome.levels > 0)
    outcome.lines.push_back(std::to_string(outcome.levelsWithProblems) + " of " + std::to_string(outcome.levels) +
                            " levels have problems.");
  return outcome;
}

}  // namespace Tools::Levels
