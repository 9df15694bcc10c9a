/*
 * Fits the field to the surface's width first, then to its height when that overflows.
 */
#include "frontend/host/Letterbox.h"

#include <algorithm>

namespace Frontend {

PixelRect LetterboxViewport(int w, int h, float aspect) {
  int vw = w, vh = static_cast<int>(static_cast<float>(w) / aspect + 0.5f);
  // 1000 × 800 at aspect 0.5: vh 2000 is too tall, so 400 × 800 at x 300.
  if (vh > h) {
    vh = h;
    vw = static_cast<int>(static_cast<float>(h) * aspect + 0.5f);
  }
  return {(w - vw) / 2, (h - vh) / 2, std::max(vw, 1), std::max(vh, 1)};
}

}  // namespace Frontend
