#include "tools/levels/LevelDesigner.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "game/level/DirectionExtensions.h"
#include "tools/levels/LevelAnalysis.h"

namespace Tools::Levels {
namespace {

using Engine::Vector2Int;
using GameLogic::LevelLogic::DirectionExtensions;
using GameLogic::LevelLogic::Grid2D;
using GameLogic::LevelLogic::Enums::AllMoveDirections;
using GameLogic::LevelLogic::Enums::TypeLevelItem;

// Our own draws on the raw generator output, so a seed gives the same levels with any standard
// library (the distributions' algorithms are not fixed by the standard).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : engine(seed) {}
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine() % static_cast<std::uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  bool Percent(int p) { return Below(100) < p; }

 private:
  std::mt19937_64 engine;
};

enum class Carve { Unknown, Open, Closed };

bool FitFileFormat(LevelGrid& level);

class Carver {
 public:
  Carver(Rng& rng, int columns, int rows) : rng(rng), cells(columns, rows, Carve::Unknown) {}

  // Closed corners and rocks give each level its own outline and obstacles inside the field.
  void Shape() {
    const int w = cells.Columns(), h = cells.Rows();
    for (int corner = 0; corner < 4; ++corner) {
      if (!rng.Percent(45)) continue;
      const int cw = rng.Between(1, std::max(1, w / 3)), ch = rng.Between(1, std::max(1, h / 3));
      const bool right = corner & 1, bottom = corner & 2;
      for (int c = 0; c < cw; ++c)
        for (int r = 0; r < ch; ++r) cells(right ? w - 1 - c : c, bottom ? h - 1 - r : r) = Carve::Closed;
    }
    const int rocks = rng.Between(w * h / 30, w * h / 12);
    for (int i = 0; i < rocks; ++i) cells(rng.Below(w), rng.Below(h)) = Carve::Closed;
  }

  // Carves runs from a random start until the target share of the field is grass.
  bool Run(int targetOpen) {
    std::vector<Vector2Int> free;
    for (int c = 0; c < cells.Columns(); ++c)
      for (int r = 0; r < cells.Rows(); ++r)
        if (cells(c, r) == Carve::Unknown) free.push_back({c, r});
    if (free.empty()) return false;
    start = free[static_cast<std::size_t>(rng.Below(static_cast<int>(free.size())))];
    cells[start] = Carve::Open;
    Vector2Int at = start;
    int open = 1;
    for (int step = 0; step < targetOpen * 4 && open < targetOpen; ++step) {
      auto move = ChooseMove(at);
      if (!move) break;
      open += Apply(at, *move);
      carved.push_back(move->direction);
    }
    return open >= targetOpen;
  }

  struct Result {
    LevelGrid grid;
    int interiorBarriers = 0;
    int largestInteriorBlock = 0;  // 4-connected
    int emptyCells = 0;
    Vector2Int lawnSpan;           // columns and rows between the outermost grass cells
    std::vector<Direction> known;  // the carve's swipes, which mow every grass cell
  };
  Result Level() const;

 private:
  struct Move {
    Direction direction;
    int length;
    int fresh;  // cells opened by it
  };

  std::optional<Move> ChooseMove(Vector2Int at) {
    std::vector<Move> moves;
    for (Direction d : AllMoveDirections) {
      const Vector2Int step = DirectionExtensions::ToVector2Int(d);
      int fresh = 0;
      for (int length = 1;; ++length) {
        const Vector2Int p = at + step * length;
        if (!cells.Contains(p) || cells[p] == Carve::Closed) break;
        fresh += cells[p] == Carve::Unknown;
        const Vector2Int after = p + step;
        // The run must stop exactly here: the next cell is the edge, closed, or can be closed.
        if (!cells.Contains(after) || cells[after] != Carve::Open) moves.push_back({d, length, fresh});
      }
    }
    if (moves.empty()) return std::nullopt;
    int total = 0;
    for (const Move& m : moves) total += Weight(m);
    int pick = rng.Below(total);
    for (const Move& m : moves)
      if ((pick -= Weight(m)) < 0) return m;
    return moves.back();
  }

  // Mostly moves that open new grass; a few that only travel keep the carve from getting stuck.
  static int Weight(const Move& m) { return m.fresh > 0 ? 4 + 3 * m.fresh : 1; }

  int Apply(Vector2Int& at, const Move& move) {
    const Vector2Int step = DirectionExtensions::ToVector2Int(move.direction);
    for (int i = 1; i <= move.length; ++i) cells[at + step * i] = Carve::Open;
    at = at + step * move.length;
    if (cells.Contains(at + step)) cells[at + step] = Carve::Closed;
    return move.fresh;
  }

  void MeasureInterior(Grid2D<std::uint8_t> outside, Result& result) const;

  Rng& rng;
  Grid2D<Carve> cells;
  Vector2Int start;
  std::vector<Direction> carved;
};

// Blocked cells enclosed by the lawn are barriers (rocks, trees); outside, a hedge of barriers
// borders the lawn and the rest stays empty. Rows must start with a non-empty cell and the first
// row must end with one, or the level file could not hold the level (its reader trims rows).
Carver::Result Carver::Level() const {
  const int w = cells.Columns(), h = cells.Rows();
  Grid2D<std::uint8_t> outside(w, h, 0);  // not vector<bool>: cells are taken by reference
  std::deque<Vector2Int> queue;
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r)
      if ((c == 0 || r == 0 || c == w - 1 || r == h - 1) && cells(c, r) != Carve::Open) {
        outside(c, r) = 1;
        queue.push_back({c, r});
      }
  while (!queue.empty()) {
    const Vector2Int p = queue.front();
    queue.pop_front();
    for (Direction d : AllMoveDirections) {
      const Vector2Int q = p + DirectionExtensions::ToVector2Int(d);
      if (cells.Contains(q) && !outside[q] && cells[q] != Carve::Open) {
        outside[q] = 1;
        queue.push_back(q);
      }
    }
  }
  auto nearLawn = [&](Vector2Int p) {
    for (int dc = -1; dc <= 1; ++dc)
      for (int dr = -1; dr <= 1; ++dr) {
        const Vector2Int q{p.x + dc, p.y + dr};
        if (cells.Contains(q) && cells[q] == Carve::Open) return true;
      }
    return false;
  };
  LevelGrid level(w, h, TypeLevelItem::None);
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r) {
      const Vector2Int p{c, r};
      if (cells[p] == Carve::Open)
        level[p] = p == start ? TypeLevelItem::StartPosition : TypeLevelItem::Resource;
      else if (!outside[p] || nearLawn(p))
        level[p] = TypeLevelItem::Barrier;
    }
  const bool mirrored = FitFileFormat(level);
  Result result{std::move(level)};
  for (Direction d : carved)
    result.known.push_back(!mirrored               ? d
                           : d == Direction::Left  ? Direction::Right
                           : d == Direction::Right ? Direction::Left
                                                   : d);
  MeasureInterior(outside, result);
  Vector2Int low{w, h}, high{-1, -1};
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r) {
      result.emptyCells += result.grid(c, r) == TypeLevelItem::None;
      if (cells(c, r) != Carve::Open) continue;
      low = {std::min(low.x, c), std::min(low.y, r)};
      high = {std::max(high.x, c), std::max(high.y, r)};
    }
  result.lawnSpan = {high.x - low.x + 1, high.y - low.y + 1};
  return result;
}

// The level file trims each row, so a row cannot start with an empty cell and the first row
// cannot end with one. Mirror the level if that needs fewer changes (a mirrored level plays the
// same, left and right swapped), then fill those margins with barriers, solid so they read as
// hedge. Returns whether it mirrored.
bool FitFileFormat(LevelGrid& level) {
  const int w = level.Columns(), h = level.Rows();
  auto leadingEmpty = [&](bool mirrored) {
    int count = 0;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w && level(mirrored ? w - 1 - c : c, r) == TypeLevelItem::None; ++c) ++count;
    return count;
  };
  const bool mirror = leadingEmpty(true) < leadingEmpty(false);
  if (mirror)
    for (int c = 0; c < w / 2; ++c)
      for (int r = 0; r < h; ++r) std::swap(level(c, r), level(w - 1 - c, r));
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w && level(c, r) == TypeLevelItem::None; ++c) level(c, r) = TypeLevelItem::Barrier;
  for (int c = w - 1; c >= 0 && level(c, 0) == TypeLevelItem::None; --c) level(c, 0) = TypeLevelItem::Barrier;
  return mirror;
}

// Interior blocks: how many cells, and how big the largest one is (big ones look like dead land).
void Carver::MeasureInterior(Grid2D<std::uint8_t> outside, Result& result) const {
  for (int c = 0; c < cells.Columns(); ++c)
    for (int r = 0; r < cells.Rows(); ++r) {
      if (outside(c, r) || cells(c, r) == Carve::Open) continue;
      int size = 0;
      std::vector<Vector2Int> stack{{c, r}};
      outside(c, r) = 1;
      while (!stack.empty()) {
        const Vector2Int p = stack.back();
        stack.pop_back();
        ++size;
        for (Direction d : AllMoveDirections) {
          const Vector2Int q = p + DirectionExtensions::ToVector2Int(d);
          if (cells.Contains(q) && !outside[q] && cells[q] != Carve::Open) {
            outside[q] = 1;
            stack.push_back(q);
          }
        }
      }
      result.interiorBarriers += size;
      result.largestInteriorBlock = std::max(result.largestInteriorBlock, size);
    }
}

// Whether the swipes, played on the level, mow every grass cell.
bool MowsEverything(const StopGraph& graph, const std::vector<Direction>& swipes) {
  Bits mowed(graph.ResourceCount());
  int at = StopGraph::Start;
  for (Direction d : swipes) {
    const auto& runs = graph.Nodes()[static_cast<std::size_t>(at)].runs;
    auto run = std::find_if(runs.begin(), runs.end(), [d](const Run& r) { return r.direction == d; });
    if (run == runs.end()) return false;
    mowed |= run->mowed;
    at = run->to;
  }
  return mowed.All();
}

// A quick solution, not always the shortest: again and again, the fewest swipes to a run that
// mows grass still standing. Empty when some grass is out of reach.
std::vector<Direction> Greedy(const StopGraph& graph) {
  Bits mowed(graph.ResourceCount());
  std::vector<Direction> swipes;
  int at = StopGraph::Start;
  while (!mowed.All()) {
    std::vector<std::pair<int, const Run*>> cameBy(graph.Nodes().size(), {-1, nullptr});
    std::deque<int> queue{at};
    cameBy[static_cast<std::size_t>(at)] = {at, nullptr};
    const Run* found = nullptr;
    int foundAt = -1;
    while (!queue.empty() && !found) {
      const int n = queue.front();
      queue.pop_front();
      for (const Run& run : graph.Nodes()[static_cast<std::size_t>(n)].runs) {
        if (!mowed.Contains(run.mowed)) {
          found = &run;
          foundAt = n;
          break;
        }
        if (cameBy[static_cast<std::size_t>(run.to)].first >= 0) continue;
        cameBy[static_cast<std::size_t>(run.to)] = {n, &run};
        queue.push_back(run.to);
      }
    }
    if (!found) return {};
    std::vector<Direction> leg{found->direction};
    for (int n = foundAt; n != at; n = cameBy[static_cast<std::size_t>(n)].first)
      leg.push_back(cameBy[static_cast<std::size_t>(n)].second->direction);
    swipes.insert(swipes.end(), leg.rbegin(), leg.rend());
    mowed |= found->mowed;  // the runs on the way mowed nothing new
    at = found->to;
  }
  return swipes;
}

// The shortest solution when the exact search settles it, else (unless options forbid) the
// shorter of the carve's own swipes and a greedy one; nothing for a level that is neither.
std::optional<DesignedLevel> Solution(LevelGrid level, const std::vector<Direction>& known,
                                      const DesignOptions& options) {
  const StopGraph graph(level);
  const SearchResult exact = Solve(graph, options.maxStates);
  if (exact.status == SearchStatus::Solved)
    return DesignedLevel{std::move(level), static_cast<int>(exact.swipes.size()), true, exact.states};
  if (exact.status == SearchStatus::Unsolvable || options.exactOnly) return {};
  std::vector<Direction> best = MowsEverything(graph, known) ? known : std::vector<Direction>{};
  if (std::vector<Direction> greedy = Greedy(graph);
      !greedy.empty() && MowsEverything(graph, greedy) && (best.empty() || greedy.size() < best.size()))
    best = std::move(greedy);
  if (best.empty()) return {};
  return DesignedLevel{std::move(level), static_cast<int>(best.size()), false, exact.states};
}

std::string Key(const LevelGrid& level) {
  std::string key;
  for (int c = 0; c < level.Columns(); ++c)
    for (int r = 0; r < level.Rows(); ++r) key += static_cast<char>('0' + static_cast<int>(level(c, r)));
  return key;
}

}  // namespace

std::vector<DesignedLevel> DesignLevels(const DesignOptions& options) {
  if (options.columns < 2 || options.rows < 2) throw std::invalid_argument("a level needs at least 2x2 cells");
  Rng rng(options.seed);
  std::vector<DesignedLevel> levels;
  std::set<std::string> seen;
  const int area = options.columns * options.rows;
  for (int attempt = 0; attempt < options.maxAttempts && static_cast<int>(levels.size()) < options.count; ++attempt) {
    Carver carver(rng, options.columns, options.rows);
    carver.Shape();
    if (!carver.Run(rng.Between(area * 2 / 5, area * 3 / 5))) continue;
    auto [level, interiorBarriers, largestBlock, emptyCells, lawnSpan, known] = carver.Level();
    // Pleasant fields: the lawn fills the grid, with some obstacles inside but no large dead
    // patches and not too much empty space around.
    if (area >= 36 && interiorBarriers == 0) continue;
    if (largestBlock > std::max(4, area / 20)) continue;
    if (emptyCells * 5 > area || lawnSpan.x < options.columns - 1 || lawnSpan.y < options.rows - 1) continue;
    if (!seen.insert(Key(level)).second) continue;
    // A level with a trap is refused whatever a search would say, so it needs none here.
    if (!Analyse(level, 1).Ok()) continue;
    std::optional<DesignedLevel> solved = Solution(std::move(level), known, options);
    if (!solved || solved->moves < options.minMoves || solved->moves > options.maxMoves) continue;
    levels.push_back(std::move(*solved));
  }
  if (static_cast<int>(levels.size()) < options.count)
    throw std::runtime_error("found only " + std::to_string(levels.size()) + " of " + std::to_string(options.count) +
                             " levels in " + std::to_string(options.maxAttempts) +
                             " attempts; loosen --min-moves or the size");
  std::stable_sort(levels.begin(), levels.end(), [](const DesignedLevel& a, const DesignedLevel& b) {
    return a.moves != b.moves ? a.moves < b.moves
                              : StopGraph(a.grid).ResourceCount() < StopGraph(b.grid).ResourceCount();
  });
  return levels;
}

}  // namespace Tools::Levels
