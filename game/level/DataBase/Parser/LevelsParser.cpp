/*
 * Text is cut into lines, lines are gathered under the latest header, and each finished group
 * becomes one level with a grid of cell codes. A group is finished when the next header or the end
 * of the text is reached. Faults in the text stop the whole reading with an exception that names
 * the file and line, whereas a missing asset is merely logged and leaves the list empty.
 */
#include "game/level/DataBase/Parser/LevelsParser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/text/TextPieces.h"
#include "game/level/LevelLogicSettings.h"

namespace GameLogic::LevelLogic::DataBase::Parser {
namespace {

using Utilities::Text::Split;
using Utilities::Text::Trim;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

LevelsParser::LevelsParser() {
  const LevelLogicSettings* settings = LevelLogicSettings::Instance();
  Read(settings ? settings->FileOfLevels() : nullptr);
}

LevelsParser::LevelsParser(const Engine::TextAsset* textAsset) { Read(textAsset); }

LevelsParser::LevelsParser(std::string_view text, std::string fileName) : fileName(std::move(fileName)) {
  ParseValue(text);
}

void LevelsParser::Read(const Engine::TextAsset* textAsset) {
  if (!textAsset) {
    Engine::Log::Error("textAsset is null");
    return;
  }
  // The name has to be set before parsing, because Fail puts it into its errors.
  fileName = textAsset->GetName();
  ParseValue(textAsset->Text());
}

void LevelsParser::ParseValue(std::string_view unparsedString) {
  // Spreadsheet exports may start with a byte-order mark; it would otherwise become part of the
  // first header's name.
  if (unparsedString.starts_with(kUtf8ByteOrderMark)) unparsedString.remove_prefix(kUtf8ByteOrderMark.size());
  // The pieces cut below are views, so this copy has to outlive the loop.
  std::string text(unparsedString);
  // In files with Windows line ends the carriage return becomes a cell separator, and so does not
  // stick to a level's name.
  std::replace(text.begin(), text.end(), '\r', '\t');
  text += '\t';

  std::string currentName;
  int currentHeaderLine = 0;
  std::vector<Row> rows;
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Every line is counted, headers and blank ones included, so errors point to the real line of
    // the file.
    ++lineNumber;
    // The header word counts anywhere in the line, so a cell code must not contain it.
    if (line.find(LevelHeaderName) != std::string_view::npos) {
      // The name is empty only before the first header, as ParseLevelName throws rather than
      // return an empty one.
      if (!currentName.empty()) AppendLevel(currentName, currentHeaderLine, rows);
      currentName = ParseLevelName(line, lineNumber);
      currentHeaderLine = lineNumber;
      // This also discards any lines that stood above the first header.
      rows.clear();
    } else {
      // The added tab closes the last cell, so tabs equal cells: "a\tb" becomes "a\tb\t", two tabs
      // for two cells.
      rows.push_back({std::string(Trim(line)) + '\t', lineNumber});
    }
  }
  // The last level has no header after it to complete it.
  if (!currentName.empty()) AppendLevel(currentName, currentHeaderLine, rows);
}

void LevelsParser::AppendLevel(const std::string& name, int headerLine, const std::vector<Row>& rows) {
  // ParseLevelItems reads the first row without checking that there is one, so an empty group has
  // to be refused here.
  if (rows.empty()) Fail(headerLine, "level " + Quoted(name) + " has no row under its header");
  levelsList.push_back({name, ParseLevelItems(rows, name), headerLine});
}

std::string LevelsParser::ParseLevelName(std::string_view fromString, int line) const {
  // Empty cells before the name are skipped, and anything after the name is ignored.
  for (std::string_view piece : Split(fromString, '\t'))
    if (!piece.empty() && piece != LevelHeaderName) return std::string(piece);
  Fail(line, "the header line names no level (expected a name after \"level\")");
}

Grid2D<std::optional<std::string>> LevelsParser::ParseLevelItems(const std::vector<Row>& aTargetItemList,
                                                                 const std::string& levelName) const {
  // The first row sets the width for the whole level.
  const int columns =
      static_cast<int>(std::count(aTargetItemList.front().text.begin(), aTargetItemList.front().text.end(), '\t'));
  const int rowCount = static_cast<int>(aTargetItemList.size());
  // The limits are checked before the grid is allocated, so an oversized level costs no memory for
  // its cells.
  CheckSize(aTargetItemList, columns, levelName);
  Grid2D<std::optional<std::string>> items(columns, rowCount);
  for (int r = 0; r < rowCount; ++r) {
    std::vector<std::string_view> pieces = Split(aTargetItemList[r].text, '\t');
    pieces.pop_back();  // the empty text after the appended tab
    const int cells = static_cast<int>(pieces.size());
    // A longer row is an error, but a shorter one is accepted: under a first row of 3 cells, a row
    // of 2 leaves items(2, r) without a value. That differs from an empty cell, which holds an
    // empty string.
    if (cells > columns)
      Fail(aTargetItemList[r].line, "row has " + std::to_string(cells) + " cells, more than the " +
                                        std::to_string(columns) + " of the first row of level " + Quoted(levelName));
    for (int c = 0; c < cells; ++c) items(c, r) = std::string(pieces[c]);
  }
  return items;
}

void LevelsParser::CheckSize(const std::vector<Row>& rows, int columns, const std::string& levelName) const {
  if (columns > MaxColumns)
    Fail(rows.front().line, "level " + Quoted(levelName) + " is " + std::to_string(columns) +
                                " cells wide; a level may have at most " + std::to_string(MaxColumns) + " columns");
  // The error names rows[MaxRows], the first row beyond the limit, which exists because the size
  // is larger than MaxRows.
  if (static_cast<int>(rows.size()) > MaxRows)
    Fail(rows[MaxRows].line, "level " + Quoted(levelName) + " has more than " + std::to_string(MaxRows) +
                                 " rows; a level may have at most " + std::to_string(MaxRows));
}

// This never returns, which is why ParseLevelName can end on it without a value.
void LevelsParser::Fail(int line, std::string message) const {
  throw LevelLoadException({fileName, line, std::move(message)});
}

}  // namespace GameLogic::LevelLogic::DataBase::Parser
