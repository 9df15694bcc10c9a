// The level file as the game reads it (parser, cell codes, level database) and as
// `lawnslide-levels check` reads it (every level analysed, with a small search budget).
#include <string>

#include "game/level/DataBase/LevelsDataBase.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tools/levels/LevelChecks.h"

using namespace GameLogic::LevelLogic::DataBase;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  std::string_view text = Fuzz::Text(data, size);
  bool parsed = false;
  try {
    Parser::LevelsParser parser(text, "fuzz.txt");
    parsed = true;
    LevelsDataBase levels(parser);
    FUZZ_CHECK(levels.AmountLevels() == parser.Length());
    for (int i = 0; i < levels.AmountLevels(); ++i) {
      const LevelGrid& grid = levels.GetLevel(i);
      FUZZ_CHECK(&grid == &levels.GetLevel(i + levels.AmountLevels()));
      FUZZ_CHECK(levels.GetSource(i).headerLine >= 1);
    }
  } catch (const LevelLoadException& e) {
    FUZZ_CHECK(e.Error().file == "fuzz.txt");
    FUZZ_CHECK(!e.Error().message.empty());
  }
  Tools::Levels::CheckOutcome outcome = Tools::Levels::CheckLevels(std::string(text), "fuzz.txt", 512);
  // The tool reads the file with the game's own parser: both accept and refuse the same files.
  FUZZ_CHECK(outcome.fileError == !parsed);
  return 0;
}
