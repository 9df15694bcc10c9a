/*
 * Turns tab-separated text into a list of column languages and a list of keyed rows. The text is
 * cleaned first, then cut into lines and cells that are only views, and each row copies its texts
 * out of them. If the header yields no languages, no row is read; a row with fewer than two cells
 * is dropped while the rest go on.
 */
#include "game/localisation/TranslationTable.h"

#include "game/foundation/text/TextPieces.h"
#include "game/localisation/Utf8Text.h"

namespace Kestrova {

namespace {

using Utilities::Text::Split;

// Copies the runs between markers, so "a<br>b" becomes a, a line feed, b. The append after the
// loop adds what follows the last marker, or the whole cell if there is none. The match is exact:
// "<BR>" stays as it is.
std::string ReplaceLineBreaks(std::string_view cell) {
  static constexpr std::string_view kBreak = "<br>";
  std::string out;
  out.reserve(cell.size());
  std::size_t start = 0;
  for (std::size_t at = cell.find(kBreak); at != std::string_view::npos; at = cell.find(kBreak, start)) {
    out.append(cell.substr(start, at - start)).push_back('\n');
    start = at + kBreak.size();
  }
  out.append(cell.substr(start));
  return out;
}

std::optional<std::vector<Language>> ParseHeader(const std::vector<std::string_view>& cells) {
  if (cells.size() < 2) return std::nullopt;
  std::vector<Language> languages;
  // Cell 0 heads the key column, so the language of cell i is stored at i - 1, the same index its
  // text has in Trans::val.
  for (std::size_t i = 1; i < cells.size(); ++i) languages.push_back(HeaderLanguage(cells[i], i - 1));
  return languages;
}

std::optional<Trans> ParseRow(const std::vector<std::string_view>& cells) {
  if (cells.size() < 2 || cells[0].empty()) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(cells.size() - 1);
  for (std::size_t i = 1; i < cells.size(); ++i) texts.push_back(ReplaceLineBreaks(TrimWhiteSpace(cells[i])));
  return Trans(std::string(TrimWhiteSpace(cells[0])), std::move(texts));
}

}  // namespace

Trans::Trans(std::string _code, std::vector<std::string> _val) : code(std::move(_code)), val(std::move(_val)) {}

std::string Trans::ToString() const {
  std::string joined;
  for (std::size_t i = 0; i < val.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += val[i];
  }
  return code + ": " + joined;
}

Language HeaderLanguage(std::string_view cell, std::size_t column) {
  Language language;
  if (TryParseEnum(cell, language)) return language;
  return column == 0 ? Language::English : Language::Unknown;
}

TranslationTable ParseTranslationTable(std::string_view text) {
  std::string clean = SanitizeUtf8(text);
  // These views point into clean, which must therefore live until the last row is built.
  std::vector<std::string_view> lines = Split(clean, '\n');
  TranslationTable table;
  // Trimming also removes a CR left by Windows line ends, which would otherwise stick to the last
  // language name and stop it from matching.
  table.languages = ParseHeader(Split(TrimWhiteSpace(lines[0]), '\t'));
  if (!table.languages) return table;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (auto row = ParseRow(Split(TrimWhiteSpace(lines[i]), '\t'))) table.rows.push_back(std::move(*row));
  return table;
}

}  // namespace Kestrova
