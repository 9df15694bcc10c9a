// The plain preferences file (prefs.json) that holds the encrypted store: whatever is on disk, the
// store opens — its values, or empty with the file kept aside as prefs.json.bad — and what it
// loaded saves to a file that loads again without being kept aside.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path folder = fs::temp_directory_path() / ("lawnslide-fuzz-prefs-" + std::to_string(getpid()));
  Engine::ManualClock clock;
  Engine::World world{clock};
  Scratch() {
    fs::create_directories(folder);
    world.App().dataPath = folder.string();
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  static Scratch scratch;
  const fs::path file = scratch.folder / "prefs.json", bad = scratch.folder / "prefs.json.bad";
  std::error_code ignored;
  fs::remove(bad, ignored);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    Engine::PrefsStore store(scratch.world);
    (void)store.GetString("Data");
    if (fs::exists(bad)) {
      FUZZ_CHECK(!fs::exists(file));
      FUZZ_CHECK(!store.HasKey("Data"));
      return 0;
    }
    store.SetInt("fuzz.marker", 1);
    store.Save();
  }
  Engine::PrefsStore again(scratch.world);
  FUZZ_CHECK(again.GetInt("fuzz.marker") == 1);
  FUZZ_CHECK(!fs::exists(bad));
  return 0;
}
