/*
 * Turns the layer and exception tables of the architecture document into an order that can be
 * queried, and pulls include lines out of source text to hold against it. FromMarkdown walks the
 * text line by line, hands body rows to AddRow, and calls Close last, which checks the layer names
 * and fills reach. Allows and FindLoop only read reach, so they give answers only on a closed
 * table. A caller maps both paths of an include to layer names with LayerOf, passes the names to
 * Allows, and can ask IsException about the raw pair.
 */
#include "tests/structure/LayerTable.h"

#include <stdexcept>

namespace Structure {
namespace {

constexpr std::string_view LayersBegin = "<!-- layers: begin -->";
constexpr std::string_view ExceptionsBegin = "<!-- include-exceptions: begin -->";
constexpr std::string_view TableEnd = "<!-- end -->";

// The carriage return is stripped at the end only, so a marker line from a file with CRLF endings
// still compares equal to its constant.
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// The row must start with '|', because the first character is dropped unread. A '|' inside
// backticks splits a cell like any other.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  row.remove_prefix(1);  // the leading '|'
  while (!row.empty()) {
    const auto bar = row.find('|');
    cells.push_back(Trim(row.substr(0, bar)));
    if (bar == std::string_view::npos) break;
    row.remove_prefix(bar + 1);
  }
  // An empty last cell is dropped: "| a | b | |" gives {"a", "b"}, so a row with a blank third
  // column fails the three-cell checks.
  if (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

// Splits at commas and leaves out empty parts and lone dashes: "ui, side" gives two names, "—"
// gives none, which is how a layer says it may include nothing.
std::vector<std::string> Names(const std::string& cell) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= cell.size()) {
    const auto comma = cell.find(',', start);
    std::string name = Trim(std::string_view(cell).substr(start, comma - start));
    if (!name.empty() && name != "—" && name != "-") names.push_back(name);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

// Builds the error without throwing it; callers write the throw and pass a 1-based line.
std::runtime_error RowError(int line, const std::string& what) {
  return std::runtime_error("docs/architecture.md:" + std::to_string(line) + ": " + what);
}

}  // namespace

std::vector<std::string> Backticked(const std::string& cell) {
  std::vector<std::string> items;
  // Marks pair up strictly in order, and an opening mark without a partner ends the search.
  // "`game/a/`, `game/b/`" gives two items, untrimmed.
  for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
    const auto close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    items.push_back(cell.substr(open + 1, close - open - 1));
    open = close + 1;
  }
  return items;
}

std::vector<std::vector<std::string>> TableRows(std::string_view text, std::string_view begin) {
  std::vector<std::vector<std::string>> rows;
  const auto at = text.find(begin);
  if (at == std::string_view::npos) return rows;
  bool header = true;
  // When no newline follows the marker, npos + 1 wraps to 0, and the start != 0 test ends the loop
  // before it begins.
  for (std::size_t start = text.find('\n', at) + 1; start != 0 && start < text.size();) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string row = Trim(text.substr(start, end - start));
    start = end + 1;
    if (row == TableEnd) break;
    if (!row.starts_with('|')) continue;
    // The first '|' row after the marker counts as the header whatever it holds; separator rows
    // are skipped wherever they stand.
    if (header || row.starts_with("|--") || row.starts_with("| --")) {
      header = false;
      continue;
    }
    rows.push_back(Cells(row));
  }
  return rows;
}

void LayerTable::AddRow(const std::vector<std::string>& cells, int line, bool exceptionRow) {
  // This applies to exception rows too: their third cell, the reason, must be filled in although
  // it is not stored.
  if (cells.size() < 3) throw RowError(line, "a row needs three cells");
  if (exceptionRow) {
    const auto file = Backticked(cells[0]);
    const auto include = Backticked(cells[1]);
    if (file.size() != 1 || include.size() != 1) throw RowError(line, "name one `file` and one `include`");
    exceptions.push_back({file[0], include[0]});
    return;
  }
  Layer layer{cells[0], Backticked(cells[1]), Names(cells[2])};
  if (layer.folders.empty()) throw RowError(line, "layer " + layer.name + " names no `folder/`");
  for (const auto& folder : layer.folders) {
    // Only a dot after the last '/' makes the entry a file, as in "side/one.h". Without a slash,
    // npos + 1 is 0 and the whole entry is searched. Other entries need the final '/' because
    // LayerOf compares plain prefixes: "a/b" would also match "a/bc/x.h".
    const bool namesFile = folder.find('.', folder.rfind('/') + 1) != std::string::npos;
    if (folder.back() != '/' && !namesFile) throw RowError(line, folder + " must end in '/' or name a file");
  }
  layers.push_back(std::move(layer));
}

LayerTable LayerTable::FromMarkdown(std::string_view text) {
  LayerTable table;
  enum class In { None, Layers, Exceptions } in = In::None;
  int line = 0;
  bool header = false;
  // The line counter advances in the loop header, so the continue for header rows still counts
  // them and error messages keep the right line.
  for (std::size_t start = 0; start < text.size(); ++line) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string row = Trim(text.substr(start, end - start));
    start = end + 1;
    if (row == LayersBegin || row == ExceptionsBegin) {
      in = row == LayersBegin ? In::Layers : In::Exceptions;
      // Set again at each begin marker, since both tables have a header row of their own to skip.
      header = true;
    } else if (row == TableEnd) {
      in = In::None;
    } else if (in != In::None && row.starts_with('|')) {
      if (header || row.starts_with("|--") || row.starts_with("| --")) {
        header = false;
        continue;
      }
      table.AddRow(Cells(row), line + 1, in == In::Exceptions);
    }
  }
  if (table.layers.empty()) throw std::runtime_error("docs/architecture.md: no layer table between its markers");
  table.Close();
  return table;
}

void LayerTable::Close() {
  std::map<std::string, const Layer*> byName;
  // The pointers refer to elements of layers, which must not grow or move while byName is in use.
  for (const auto& layer : layers) byName[layer.name] = &layer;
  for (const auto& layer : layers) {
    for (const auto& below : layer.mayInclude) {
      // Names are checked before the walk below, which dereferences byName[next] untested; an
      // unknown name would be inserted there as a null pointer.
      if (!byName.contains(below)) throw std::runtime_error("docs/architecture.md: unknown layer " + below);
    }
  }
  // Everything a layer reaches through "may include", breadth first.
  for (const auto& layer : layers) {
    // The layer itself is not put into its own set. It gets there only when a path leads back to
    // it, which is what FindLoop looks for. For "top | ui, side" the set becomes base, core, side,
    // ui.
    auto& seen = reach[layer.name];
    std::vector<std::string> open(layer.mayInclude);
    while (!open.empty()) {
      const std::string next = open.back();
      open.pop_back();
      // A name already seen is not expanded again, so the walk ends even when the layers form a
      // cycle.
      if (!seen.insert(next).second) continue;
      for (const auto& below : byName[next]->mayInclude) open.push_back(below);
    }
  }
}

std::optional<std::string> LayerTable::LayerOf(std::string_view path) const {
  std::optional<std::string> best;
  std::size_t bestLength = 0;
  for (const auto& layer : layers) {
    for (const auto& folder : layer.folders) {
      // The strict comparison keeps the earlier table row on a tie. "side/one.h" matches `side/`
      // with 5 characters and `side/one.h` with 10, so it belongs to layer "one".
      if (path.starts_with(folder) && folder.size() > bestLength) {
        best = layer.name;
        bestLength = folder.size();
      }
    }
  }
  return best;
}

std::optional<std::string> LayerTable::FindLoop() const {
  for (const auto& [name, below] : reach) {
    // A layer that lists itself counts as a loop too. The result is the first such name in map
    // order, not the whole cycle.
    if (below.contains(name)) return name;
  }
  return std::nullopt;
}

bool LayerTable::Allows(const std::string& from, const std::string& to) const {
  // Equal names pass without a look at the table; otherwise an unknown `from` is refused.
  if (from == to) return true;
  const auto it = reach.find(from);
  return it != reach.end() && it->second.contains(to);
}

bool LayerTable::IsException(std::string_view file, std::string_view include) const {
  for (const auto& exception : exceptions) {
    if (exception.file == file && exception.include == include) return true;
  }
  return false;
}

namespace {

// Works on single lines and does not evaluate conditions, so an include under #if is reported as
// well. A line commented out with // is passed over because its first non-blank character is not
// '#'.
std::vector<Include> Includes(std::string_view text, char open, char close) {
  std::vector<Include> found;
  int line = 0;
  for (std::size_t start = 0; start < text.size(); ++line) {
    const auto end = std::min(text.find('\n', start), text.size());
    std::string_view row = text.substr(start, end - start);
    start = end + 1;
    const auto hash = row.find_first_not_of(" \t");
    if (hash == std::string_view::npos || row[hash] != '#') continue;
    // Drops the '#' and the blanks after it, so "  #  include" is recognised; a lone '#' leaves an
    // empty row.
    row.remove_prefix(row.find_first_not_of(" \t", hash + 1) == std::string_view::npos
                          ? row.size()
                          : row.find_first_not_of(" \t", hash + 1));
    if (!row.starts_with("include")) continue;
    const auto from = row.find(open);
    // Searching from one past the opening mark is what lets the same '"' serve as both open and
    // close.
    const auto to = row.find(close, from + 1);
    if (from == std::string_view::npos || to == std::string_view::npos) continue;
    found.push_back({line + 1, std::string(row.substr(from + 1, to - from - 1))});
  }
  return found;
}

}  // namespace

std::vector<Include> QuotedIncludes(std::string_view text) { return Includes(text, '"', '"'); }
std::vector<Include> AngleIncludes(std::string_view text) { return Includes(text, '<', '>'); }

}  // namespace Structure
