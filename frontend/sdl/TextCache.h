#pragma once
// Rendered text as SDL textures, kept for a few seconds of frames so a static label is drawn once.
// Each font file is read once into memory; every pixel size opens its face from those bytes.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/host/TextFit.h"
#include "frontend/host/TextKey.h"

namespace Frontend {

class TextCache {
 public:
  // The first usable font of fontDirs (default: FontDirs()) for regular and, from the first bold
  // text on, bold text. A file that is there but cannot be used is logged, naming it, and the next
  // one is tried. Throws std::runtime_error, naming every file that failed, when no regular font is
  // usable; without a usable bold font, bold text is drawn with the regular one.
  explicit TextCache(SDL_Renderer* renderer);
  TextCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontDirs);

  // Both fonts chosen ahead, on any thread, as the constructors would choose them: a window
  // reads and tries them while SDL's video starts, instead of before its first frame.
  struct Chosen;
  static std::shared_future<std::shared_ptr<Chosen>> ChooseAhead(std::vector<std::filesystem::path> fontDirs);
  TextCache(SDL_Renderer* renderer, const std::shared_future<std::shared_ptr<Chosen>>& chosen);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int pixelSize = 0;  // the size drawn: smaller than asked when the text did not fit its box
    std::uint64_t lastUsed = 0;
  };
  // White text wrapped at wrapWidth pixels (0 = no wrapping); colour is applied with a texture mod.
  // Given a box (wrapWidth × boxHeight), a text that does not fit it is set smaller (TextFit.h).
  // column: where each wrapped line sits across the wrap width (0 left, 1 centre, 2 right).
  const Entry* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int boxHeight = 0, int column = 0);
  // The size and lines Get draws the text with.
  FittedText Fit(const std::string& text, int pixelSize, bool bold, int wrapWidth, int boxHeight);
  void EndFrame();  // forgets entries unused for a while

  // Where fonts are looked for, in order: $LAWNSLIDE_FONT_DIR, the source tree's assets/fonts,
  // ./assets/fonts, the system's DejaVu folder.
  static std::vector<std::filesystem::path> FontDirs();
  const std::filesystem::path& FontFile(bool bold);

 private:
  struct LoadedFont {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
  };

 public:
  struct Chosen {
    LoadedFont regular, bold;
    bool hasRegular = false, hasBold = false;
    std::string regularFailures;
  };

 private:
  // The first file named `name` in fontDirs that reads and renders; false when there is none, with
  // every failure in `failures`.
  static bool Choose(const std::vector<std::filesystem::path>& fontDirs, const char* name, LoadedFont& chosen,
                     std::string& failures);
  static void InitTtf();
  TTF_Font* Font(int pixelSize, bool bold);
  static SDL_Surface* Render(TTF_Font* font, const std::string& text, const TextBlock& block, int wrapWidth,
                             int column);
  const LoadedFont& Bold();
  SDL_Renderer* renderer;
  std::vector<std::filesystem::path> fontDirs;
  LoadedFont regularFont, boldFont;
  bool boldChosen = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  std::map<TextKey, Entry> entries;
  std::uint64_t frame = 0;
};

}  // namespace Frontend
