// The translation table: any bytes have a defined reading, and every text read is valid UTF-8.
#include "game/localisation/TranslationTable.h"
#include "game/localisation/Utf8Text.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  std::string_view text = Fuzz::Text(data, size);
  Kestrova::TranslationTable table = Kestrova::ParseTranslationTable(text);
  if (!table.languages) FUZZ_CHECK(table.rows.empty());
  for (const Kestrova::Trans& row : table.rows) {
    FUZZ_CHECK(!row.code.empty() || !row.val.empty());
    FUZZ_CHECK(Kestrova::SanitizeUtf8(row.code) == row.code);
    for (const std::string& value : row.val) FUZZ_CHECK(Kestrova::SanitizeUtf8(value) == value);
    (void)row.ToString();
  }
  return 0;
}
