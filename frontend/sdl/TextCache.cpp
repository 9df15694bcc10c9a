#include "frontend/sdl/TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Frontend {

std::string TextCache::FindFont(bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::filesystem::path> places;
  if (const char* dir = std::getenv("LAWNSLIDE_FONT_DIR")) places.emplace_back(dir);
#ifdef LAWNSLIDE_SOURCE_DIR
  places.emplace_back(std::filesystem::path(LAWNSLIDE_SOURCE_DIR) / "assets" / "fonts");
#endif
  places.emplace_back("assets/fonts");
  places.emplace_back("/usr/share/fonts/truetype/dejavu");
  for (const auto& dir : places) {
    std::error_code error;
    if (std::filesystem::exists(dir / name, error)) return (dir / name).string();
  }
  return {};
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer(renderer) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
  regularPath = FindFont(false);
  boldPath = FindFont(true);
  if (regularPath.empty()) throw std::runtime_error("no DejaVuSans.ttf found (install fonts-dejavu-core)");
  if (boldPath.empty()) boldPath = regularPath;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries) SDL_DestroyTexture(entry.texture);
  for (auto& [key, font] : fonts) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
  fonts[key] = font;
  return font;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_tuple(text, pixelSize, bold, wrapWidth);
  if (auto it = entries.find(key); it != entries.end()) {
    it->second.lastUsed = frame;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = wrapWidth > 0
                             ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                             : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!surface) return nullptr;
  Entry entry;
  entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  entry.lastUsed = frame;
  SDL_FreeSurface(surface);
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return &(entries[key] = entry);
}

void TextCache::EndFrame() {
  ++frame;
  if (frame % 120 != 0) return;
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUsed > 300) {
      SDL_DestroyTexture(it->second.texture);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Frontend
