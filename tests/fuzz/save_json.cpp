// The save's tagged JSON text. A text is either refused with SaveFormatError or read into a save
// that writes back (a save the game can load it must be able to store again) to a text that reads
// into the same save.
#include "game/save/json/SaveJson.h"
#include "tests/fuzz/support/FuzzSupport.h"

using CoreScripts::PlayerData::SaveModels::SaveData;
namespace Saves = CoreScripts::Saves;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveData save;
  try {
    save = Saves::ReadTaggedJson<SaveData>(Fuzz::Text(data, size));
  } catch (const Saves::SaveFormatError&) {
    return 0;
  }
  std::string written;
  try {
    written = Saves::WriteTaggedJson(save);
  } catch (const Saves::SaveWriteError& e) {
    Fuzz::Broken(e.what(), __FILE__, __LINE__);
  }
  SaveData again = Saves::ReadTaggedJson<SaveData>(written);
  FUZZ_CHECK(again == save);
  FUZZ_CHECK(Saves::WriteTaggedJson(again) == written);
  return 0;
}
