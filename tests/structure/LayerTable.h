#pragma once
// The folder order of docs/architecture.md as data, and the check of one include against it.
// The document is the one place the order is written: the tables between its "layers" and
// "include-exceptions" markers are read here, so changing the order means changing the document.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Structure {

struct Layer {
  std::string name;
  std::vector<std::string> folders;     // path prefixes, each ending in '/'
  std::vector<std::string> mayInclude;  // layer names; what they may include follows
};

// An include the order forbids but the tree still has, with the reason it is tolerated.
struct Exception {
  std::string file;
  std::string include;
};

class LayerTable {
 public:
  // Reads both tables out of the document's text; throws std::runtime_error naming the line of a
  // row that cannot be read or a layer name that is not defined.
  static LayerTable FromMarkdown(std::string_view text);

  const std::vector<Layer>& Layers() const { return layers; }
  // The layer whose folder is the longest prefix of `path`, if any.
  std::optional<std::string> LayerOf(std::string_view path) const;
  // A layer name of a cycle in the "may include" graph, if there is one.
  std::optional<std::string> FindLoop() const;
  // Whether a file of layer `from` may include a file of layer `to` (same layer, or reachable).
  bool Allows(const std::string& from, const std::string& to) const;
  bool IsException(std::string_view file, std::string_view include) const;

 private:
  void AddRow(const std::vector<std::string>& cells, int line, bool exceptions);
  void Close();

  std::vector<Layer> layers;
  std::vector<Exception> exceptions;
  std::map<std::string, std::set<std::string>> reach;
};

// The `backticked` items of a table cell.
std::vector<std::string> Backticked(const std::string& cell);
// The body rows of the Markdown table that follows the line `begin`, up to "<!-- end -->": each
// row's cells, trimmed. Empty when the text has no such line.
std::vector<std::vector<std::string>> TableRows(std::string_view text, std::string_view begin);

// The quoted includes of a source file's text with their 1-based lines.
struct Include {
  int line = 0;
  std::string path;
};
std::vector<Include> QuotedIncludes(std::string_view text);
std::vector<Include> AngleIncludes(std::string_view text);

}  // namespace Structure
