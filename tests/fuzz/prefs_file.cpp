// The plain preferences file (prefs.json) that holds the encrypted store: whatever is on disk, the
// store opens — its values, or empty with the file moved aside as prefs.json.<time>-nn.bad, or
// its readable values with a copy kept aside — and what it loaded saves to a file that loads
// again without anything kept aside.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/files/KeptCopies.h"
#include "engine/prefs/PrefsStore.h"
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
  const fs::path file = scratch.folder / "prefs.json";
  auto copies = [&] { return Engine::KeptCopies({file}).size(); };
  std::error_code ignored;
  for (const fs::path& copy : Engine::KeptCopies({file})) fs::remove(copy, ignored);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    Engine::PrefsStore store(scratch.world);
    (void)store.GetString("Data");
    if (copies() > 0 && !fs::exists(file)) {
      FUZZ_CHECK(!store.HasKey("Data"));
      return 0;
    }
    store.SetInt("fuzz.marker", 1);
    store.Save();
  }
  const std::size_t kept = copies();
  Engine::PrefsStore again(scratch.world);
  FUZZ_CHECK(again.GetInt("fuzz.marker") == 1);
  FUZZ_CHECK(copies() == kept);
  return 0;
}
