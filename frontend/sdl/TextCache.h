#pragma once
// Rendered text as SDL textures, kept for a few seconds of frames so a static label is drawn once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace Frontend {

class TextCache {
 public:
  // Throws std::runtime_error when no font can be opened.
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  // White text wrapped at wrapWidth pixels (0 = no wrapping); colour is applied with a texture mod.
  const Entry* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth);
  void EndFrame();  // forgets entries unused for a while

  static std::string FindFont(bool bold);

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  SDL_Renderer* renderer;
  std::string regularPath, boldPath;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  std::map<std::tuple<std::string, int, bool, int>, Entry> entries;
  std::uint64_t frame = 0;
};

}  // namespace Frontend
