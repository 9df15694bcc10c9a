#pragma once
// Engine pictures uploaded as SDL textures, again only when the picture's version changes.
#include <SDL.h>

#include <cstdint>
#include <map>

namespace Engine {
class Texture2D;
}

namespace Frontend {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the picture cannot be uploaded.
  SDL_Texture* Get(const Engine::Texture2D& texture);
  void EndFrame();  // forgets textures not drawn for a while (their pictures may be gone)

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer;
  std::map<std::uint64_t, Entry> entries;  // by the picture's instance id, never its address
  std::uint64_t frame = 0;
};

}  // namespace Frontend
