/*
 * Keeps one texture per picture id: Get stamps the entry with the current frame and uploads only
 * when the texture is new or the version differs, and EndFrame, due once per frame, lets stale
 * entries go. An upload leaves its texture bound.
 */
#include "frontend/web/browser/GlPictures.h"

#include "engine/render/Texture2D.h"
#include "frontend/host/ForgetUnused.h"

namespace Frontend {

GlPictures::~GlPictures() {
  for (auto& [id, entry] : entries) glDeleteTextures(1, &entry.texture);
}

GLuint GlPictures::Get(const Engine::Texture2D& picture) {
  int w = picture.width(), h = picture.height();
  // GL would read past the end of a shorter buffer: 64 × 64 needs 16384 bytes.
  if (w <= 0 || h <= 0 || picture.Pixels().size() < static_cast<std::size_t>(w) * h * 4) return 0;
  Entry& entry = entries[picture.InstanceId()];
  entry.lastUsed = frame;
  // The texture is tested too, because a new entry's version 0 could equal the picture's own.
  if (entry.texture && entry.version == picture.Version()) return entry.texture;
  if (!entry.texture) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  GLint filter = picture.filterMode == Engine::FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.version = picture.Version();
  return entry.texture;
}

void GlPictures::EndFrame() {
  ForgetUnused(entries, ++frame, 120, 240, [](Entry& entry) { glDeleteTextures(1, &entry.texture); });
}

}  // namespace Frontend
