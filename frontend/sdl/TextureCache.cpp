/*
 * Hands out one SDL texture per engine picture, found by instance id, and uploads pixels only when
 * the stored version differs from the picture's. Get stamps the entry with the current frame, and
 * EndFrame moves the frame on and drops stale entries.
 */
#include "frontend/sdl/TextureCache.h"

#include <cstring>
#include <vector>

#include "engine/render/Texture2D.h"
#include "frontend/host/ForgetUnused.h"

namespace Frontend {

TextureCache::~TextureCache() {
  for (auto& [id, entry] : entries) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const Engine::Texture2D& picture) {
  // Creates an empty entry on first sight; if the upload then fails, it stays with a null texture
  // and the next call tries again.
  Entry& entry = entries[picture.InstanceId()];
  entry.lastUsed = frame;
  if (entry.texture && entry.version == picture.Version()) return entry.texture;
  int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0) return nullptr;
  if (entry.texture) {
    int tw = 0, th = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &tw, &th);
    // A texture's size is fixed, so only a changed size needs a new one; otherwise the pixels are
    // replaced in place.
    if (tw != w || th != h) {
      SDL_DestroyTexture(entry.texture);
      entry.texture = nullptr;
    }
  }
  if (!entry.texture) {
    entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  // The engine's row 0 is the picture's bottom; SDL's is its top.
  const auto& pixels = picture.Pixels();
  std::vector<std::uint8_t> flipped(pixels.size());
  std::size_t row = static_cast<std::size_t>(w) * 4;
  // With h = 3, source row 0 lands in row 2 and row 1 stays put.
  for (int y = 0; y < h; ++y)
    std::memcpy(&flipped[static_cast<std::size_t>(h - 1 - y) * row], &pixels[static_cast<std::size_t>(y) * row], row);
  SDL_UpdateTexture(entry.texture, nullptr, flipped.data(), static_cast<int>(row));
  SDL_SetTextureScaleMode(entry.texture,
                          picture.filterMode == Engine::FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  entry.version = picture.Version();
  return entry.texture;
}

void TextureCache::EndFrame() {
  ForgetUnused(entries, ++frame, 120, 240, [](Entry& entry) { SDL_DestroyTexture(entry.texture); });
}

}  // namespace Frontend
