// The SDL front end's text: the font is chosen once, a damaged one is named and passed over, and
// every size comes from the one copy read into memory. Drawn by SDL's software renderer on a
// surface, so no window is needed.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "frontend/sdl/TextCache.h"
#include "tests/support/TestWorld.h"

namespace {
namespace fs = std::filesystem;
using Frontend::TextCache;

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_TRUE(renderer) << SDL_GetError();
    for (const auto& dir : TextCache::FontDirs())
      if (fs::exists(dir / "DejaVuSans.ttf")) real = dir;
    ASSERT_FALSE(real.empty()) << "no DejaVu font on this machine";
    fs::create_directories(damaged);
    fs::create_directories(good);
    // A damaged copy of each: the right name, the first kilobyte of the real file.
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
      std::ifstream in(real / name, std::ios::binary);
      std::string head(1024, '\0');
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      std::ofstream(damaged / name, std::ios::binary) << head;
      fs::copy_file(real / name, good / name);
    }
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Testing::TempDir dir;
  fs::path damaged = dir.path() / "damaged", good = dir.path() / "good", real;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(TextCacheTest, ADamagedFontIsNamedInTheLogAndTheNextOneFoundDrawsTheText) {
  // The damaged folder comes first, as a player's LAWNSLIDE_FONT_DIR would; the system's follows.
  setenv("LAWNSLIDE_FONT_DIR", damaged.c_str(), 1);
  Engine::LogCapture log;
  TextCache text(renderer);
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    const TextCache::Entry* entry = text.Get("Mow", 20, bold, 0);
    ASSERT_TRUE(entry);
    EXPECT_GT(entry->width, 0);
    EXPECT_NE(text.FontFile(bold).parent_path(), damaged);
  }
  unsetenv("LAWNSLIDE_FONT_DIR");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, (damaged / "DejaVuSans.ttf").string()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, (damaged / "DejaVuSans-Bold.ttf").string()));
}

TEST_F(TextCacheTest, WhenNoFontIsUsableTheGameStopsNamingEveryFileThatFailed) {
  try {
    TextCache text(renderer, {damaged, dir.path() / "none"});
    ADD_FAILURE() << "a cache without a usable font";
  } catch (const std::runtime_error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("no usable DejaVuSans.ttf"), std::string::npos) << what;
    EXPECT_NE(what.find((damaged / "DejaVuSans.ttf").string()), std::string::npos) << what;
  }
}

// A huge file under a font's name is refused before it is read, not after gigabytes of it.
TEST_F(TextCacheTest, AFileFarLargerThanAnyFontIsPassedOverUnread) {
  fs::path huge = dir.path() / "huge";
  fs::create_directories(huge);
  fs::resize_file((std::ofstream(huge / "DejaVuSans.ttf"), huge / "DejaVuSans.ttf"), std::uintmax_t{3} << 30);
  Engine::LogCapture log;
  TextCache text(renderer, {huge, good});
  EXPECT_EQ(text.FontFile(false).parent_path(), good);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "larger than 64 MB, far more than any font"));
}

// A window chooses its fonts on another thread while SDL's video starts: the same choice, the
// same log lines and the same failure as choosing them in the constructor.
TEST_F(TextCacheTest, FontsChosenAheadAreTheOnesTheConstructorWouldChoose) {
  Engine::LogCapture log;
  TextCache text(renderer, TextCache::ChooseAhead({damaged, good}));
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    EXPECT_TRUE(text.Get("Mow", 20, bold, 0));
    EXPECT_EQ(text.FontFile(bold).parent_path(), good);
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, (damaged / "DejaVuSans-Bold.ttf").string()));
  try {
    TextCache none(renderer, TextCache::ChooseAhead({damaged}));
    ADD_FAILURE() << "a cache without a usable font";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((damaged / "DejaVuSans.ttf").string()), std::string::npos) << e.what();
  }
}

TEST_F(TextCacheTest, EverySizeIsDrawnFromTheFileReadOnce) {
  TextCache text(renderer, {good});
  ASSERT_TRUE(text.Get("a", 12, false, 0));
  ASSERT_TRUE(text.Get("b", 12, true, 0));
  EXPECT_EQ(text.FontFile(true), good / "DejaVuSans-Bold.ttf");
  fs::remove(good / "DejaVuSans.ttf");
  fs::remove(good / "DejaVuSans-Bold.ttf");
  for (int size : {14, 30, 48})
    for (bool bold : {false, true}) {
      SCOPED_TRACE(size);
      EXPECT_TRUE(text.Get("Mow the lawn", size, bold, 0));
    }
}

// Where the ink of rows [top, bottom) of a white-on-black picture begins and ends.
std::pair<int, int> InkColumns(SDL_Surface* picture, int top, int bottom) {
  int first = picture->w, last = -1;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < picture->w; ++x) {
      auto* row = static_cast<Uint32*>(picture->pixels) + y * picture->pitch / 4;
      if ((row[x] & 0xFF) > 128) first = std::min(first, x), last = std::max(last, x);
    }
  return {first, last};
}

// A centred or right-aligned label that wraps has each line centred or set right across its box,
// not every line at the left (a wrapped hint under the field looked off-centre).
TEST_F(TextCacheTest, WrappedLinesSitAcrossTheBoxAsTheLabelIsAligned) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 300, 120, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* drawer = SDL_CreateSoftwareRenderer(canvas);
  ASSERT_TRUE(drawer);
  TextCache text(drawer);
  struct Case {
    int column;
    int lowest, highest;  // where the short second line's ink may centre
  };
  for (const Case& c : {Case{0, 0, 40}, Case{1, 140, 160}, Case{2, 260, 300}}) {
    SCOPED_TRACE(c.column);
    const TextCache::Entry* entry = text.Get("mow mow mow mow mow mow\nmow", 20, false, 300, 0, c.column);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->width, 300);
    SDL_SetRenderDrawColor(drawer, 0, 0, 0, 255);
    SDL_RenderClear(drawer);
    SDL_Rect at{0, 0, entry->width, entry->height};
    SDL_RenderCopy(drawer, entry->texture, nullptr, &at);
    auto [first, last] = InkColumns(canvas, entry->height / 2 + 2, entry->height);
    ASSERT_LE(first, last) << "no ink on the second line";
    int centre = (first + last) / 2;
    EXPECT_GE(centre, c.lowest);
    EXPECT_LE(centre, c.highest);
  }
  SDL_DestroyRenderer(drawer);
  SDL_FreeSurface(canvas);
}

}  // namespace
