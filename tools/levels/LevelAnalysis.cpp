#include "tools/levels/LevelAnalysis.h"

#include <algorithm>

namespace Tools::Levels {
namespace {

using GameLogic::LevelLogic::Enums::TypeLevelItem;

int CountStarts(const LevelGrid& level) {
  int starts = 0;
  for (int c = 0; c < level.Columns(); ++c)
    for (int r = 0; r < level.Rows(); ++r) starts += level(c, r) == TypeLevelItem::StartPosition;
  return starts;
}

// The positions the player can keep coming back to: all reachable ones, without the start when
// no run ends on it.
std::vector<bool> Core(const StopGraph& graph) {
  std::vector<bool> core(graph.Nodes().size(), true);
  bool startReentered = false;
  for (const StopNode& node : graph.Nodes())
    for (const Run& run : node.runs) startReentered = startReentered || run.to == StopGraph::Start;
  core[StopGraph::Start] = startReentered;
  return core;
}

Bits Coverage(const StopGraph& graph, const std::vector<bool>& from) {
  Bits covered(graph.ResourceCount());
  for (std::size_t n = 0; n < graph.Nodes().size(); ++n)
    if (from[n])
      for (const Run& run : graph.Nodes()[n].runs) covered |= run.mowed;
  return covered;
}

std::vector<Engine::Vector2Int> Missing(const StopGraph& graph, const Bits& covered) {
  std::vector<Engine::Vector2Int> missing;
  for (int bit = 0; bit < graph.ResourceCount(); ++bit)
    if (!covered.Test(bit)) missing.push_back(graph.ResourceCell(bit));
  return missing;
}

// A core position from which some other core position cannot be reached.
std::optional<Trap> FindDisconnection(const StopGraph& graph, const std::vector<bool>& core, const Bits& reachable) {
  for (std::size_t n = 0; n < graph.Nodes().size(); ++n) {
    if (!core[n]) continue;
    std::vector<bool> reach = graph.ReachableFrom(static_cast<int>(n));
    for (std::size_t m = 0; m < core.size(); ++m) {
      if (!core[m] || reach[m]) continue;
      Trap trap;
      trap.swipes = graph.RouteTo(static_cast<int>(n));
      trap.lostPosition = graph.Nodes()[m].position;
      // What the route mowed plus what is still reachable from the trap.
      Bits covered = Coverage(graph, reach);
      int at = StopGraph::Start;
      for (Direction d : trap.swipes)
        for (const Run& run : graph.Nodes()[static_cast<std::size_t>(at)].runs)
          if (run.direction == d) {
            covered |= run.mowed;
            at = run.to;
            break;
          }
      for (Engine::Vector2Int cell : Missing(graph, covered))
        if (reachable.Test(graph.ResourceBit(cell))) trap.lostGrass.push_back(cell);
      return trap;
    }
  }
  return std::nullopt;
}

// With a strongly connected core: a first run after which grass that was in reach is not any more.
std::optional<Trap> FindLostFirstRun(const StopGraph& graph, const std::vector<bool>& core, const Bits& reachable) {
  const Bits coreCoverage = Coverage(graph, core);
  auto lost = [&](const Bits& covered) {
    std::vector<Engine::Vector2Int> cells;
    for (int bit = 0; bit < graph.ResourceCount(); ++bit)
      if (reachable.Test(bit) && !covered.Test(bit)) cells.push_back(graph.ResourceCell(bit));
    return cells;
  };
  if (core[StopGraph::Start]) return std::nullopt;  // every run stays available
  for (const Run& first : graph.Nodes()[StopGraph::Start].runs) {
    Bits covered = coreCoverage;
    covered |= first.mowed;
    if (auto cells = lost(covered); !cells.empty()) return Trap{{first.direction}, std::nullopt, std::move(cells)};
  }
  return std::nullopt;
}

}  // namespace

LevelReport Analyse(const LevelGrid& level, std::size_t maxStates) {
  LevelReport report;
  report.columns = level.Columns();
  report.rows = level.Rows();
  report.starts = CountStarts(level);
  const StopGraph graph(level);
  report.resources = graph.ResourceCount();
  if (!graph.HasStart()) {
    report.solvable = SearchStatus::Unsolvable;
    for (int bit = 0; bit < graph.ResourceCount(); ++bit)
      report.unreachableResources.push_back(graph.ResourceCell(bit));
    return report;
  }

  std::vector<bool> all(graph.Nodes().size(), true);
  const Bits reachable = Coverage(graph, all);
  report.unreachableResources = Missing(graph, reachable);
  const std::vector<bool> core = Core(graph);
  report.trap = FindDisconnection(graph, core, reachable);
  report.stronglyConnected = !report.trap.has_value();
  if (report.stronglyConnected) report.trap = FindLostFirstRun(graph, core, reachable);

  if (report.resources == 0) {
    report.solvable = SearchStatus::Unsolvable;  // the game is won by mowing the last grass cell
  } else if (report.TrapFree()) {
    // From a strongly connected core every run can be taken again, so the grass in reach of
    // the start stays in reach: solvable exactly when that is all of it.
    report.solvable = report.unreachableResources.empty() ? SearchStatus::Solved : SearchStatus::Unsolvable;
  } else if (!report.unreachableResources.empty()) {
    report.solvable = SearchStatus::Unsolvable;
  } else {
    SearchResult search = Solve(graph, maxStates);
    report.solvable = search.status;
    report.searchedStates = search.states;
  }
  return report;
}

}  // namespace Tools::Levels
