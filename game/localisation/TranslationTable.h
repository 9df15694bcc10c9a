#pragma once
// The translation table's text form: tab-separated, a header naming one language per column,
// then one row per key. Parsing never fails: every malformed case has a defined reading.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/Language.h"

namespace Kestrova {

// One data row: the key and its texts in column order (a row may hold more or fewer texts than
// there are language columns).
struct Trans {
  std::string code;
  std::vector<std::string> val;

  Trans(std::string _code, std::vector<std::string> _val);
  std::string ToString() const;  // "code: text, text, …"
};

struct TranslationTable {
  std::optional<std::vector<Language>> languages;  // absent: the header has no language column
  std::vector<Trans> rows;                         // in file order; keys may repeat
};

// Bytes that are not UTF-8 are replaced by U+FFFD before anything else.
TranslationTable ParseTranslationTable(std::string_view text);

// A header cell names its column's language by the exact enum name; any other cell stands for
// English in the first column and for Unknown in every later one.
Language HeaderLanguage(std::string_view cell, std::size_t column);

}  // namespace Kestrova
