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
std::optional<Trap> FindDisconnection(const StopGraph& graph, const std::vector<bool>& core) {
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
      trap.lostGrass = Missing(graph, covered);
      return trap;
    }
  }
  return std::nullopt;
}

// With a strongly connected core: a first run after which some grass is out of reach.
std::optional<Trap> FindLostFirstRun(const StopGraph& graph, const std::vector<bool>& core) {
  const Bits coreCoverage = Coverage(graph, core);
  const auto& firstRuns = graph.Nodes()[StopGraph::Start].runs;
  if (core[StopGraph::Start] || firstRuns.empty()) {
    if (coreCoverage.All()) return std::nullopt;
    return Trap{{}, std::nullopt, Missing(graph, coreCoverage)};
  }
  for (const Run& first : firstRuns) {
    Bits covered = coreCoverage;
    covered |= first.mowed;
    if (!covered.All()) return Trap{{first.direction}, std::nullopt, Missing(graph, covered)};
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
    for (int bit = 0; bit < graph.ResourceCount(); ++bit) report.unreachableResources.push_back(graph.ResourceCell(bit));
    return report;
  }

  std::vector<bool> all(graph.Nodes().size(), true);
  report.unreachableResources = Missing(graph, Coverage(graph, all));
  const std::vector<bool> core = Core(graph);
  report.trap = FindDisconnection(graph, core);
  report.stronglyConnected = !report.trap.has_value();
  if (report.stronglyConnected) report.trap = FindLostFirstRun(graph, core);

  if (report.TrapFree()) {
    // Every first run leaves all grass in reach of a strongly connected core: solvable.
    report.solvable = SearchStatus::Solved;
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
