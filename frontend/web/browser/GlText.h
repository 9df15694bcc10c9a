#pragma once
// Labels as WebGL textures: the bundled DejaVu fonts given to the page as font faces from the
// files' bytes, each text laid out by the desktop's rules (TextLayout.h), drawn white on a 2D
// canvas and uploaded; the UI tints it. Kept for a few seconds of frames, so a static label is
// drawn once.
#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frontend/host/TextKey.h"

namespace Frontend {

class GlText {
 public:
  // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the first folder of fontDirs that has the
  // regular one; without it the browser's own sans-serif font is used, said once in the log.
  explicit GlText(const std::vector<std::filesystem::path>& fontDirs);
  ~GlText();
  GlText(const GlText&) = delete;
  GlText& operator=(const GlText&) = delete;

  // Whether the page has the font faces ready (or given up on them): text drawn before would use
  // another font and stay so in the cache.
  bool Ready() const;

  struct Entry {
    GLuint texture = 0;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  // White text wrapped at wrapWidth pixels (0 = no wrapping); null for an empty text.
  // Given a box (wrapWidth × boxHeight), a text that does not fit it is set smaller (TextFit.h).
  // column: where each wrapped line sits across the wrap width (0 left, 1 centre, 2 right).
  const Entry* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int boxHeight = 0, int column = 0);
  void EndFrame();
  // The context was lost: its textures are gone, so none is deleted.
  void Forget() { entries.clear(); }

 private:
  std::map<TextKey, Entry> entries;
  std::uint64_t frame = 0;
};

}  // namespace Frontend
