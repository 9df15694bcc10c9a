#pragma once
// Engine pictures uploaded as WebGL textures, again only when the picture's version changes, and
// forgotten when not drawn for a while (their pictures may be gone).
#include <GLES3/gl3.h>

#include <cstdint>
#include <map>

namespace Engine {
class Texture2D;
}

namespace Frontend {

class GlPictures {
 public:
  GlPictures() = default;
  ~GlPictures();
  GlPictures(const GlPictures&) = delete;
  GlPictures& operator=(const GlPictures&) = delete;

  // 0 when the picture has no pixels. Rows go up as stored: texture v 0 is the picture's bottom.
  GLuint Get(const Engine::Texture2D& picture);
  void EndFrame();
  // The context was lost: its textures are gone, so none is deleted.
  void Forget() { entries.clear(); }

 private:
  struct Entry {
    GLuint texture = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::uint64_t, Entry> entries;  // by the picture's instance id, never its address
  std::uint64_t frame = 0;
};

}  // namespace Frontend
