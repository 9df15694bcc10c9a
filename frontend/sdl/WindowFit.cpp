/*
 * Lowers the height alone to each limit and derives the width last, so the aspect holds; a usable
 * size of zero or less sets no limit.
 */
#include "frontend/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Frontend {

WindowSize FitWindow(int usableWidth, int usableHeight, int preferredHeight, float aspect) {
  float height = static_cast<float>(preferredHeight);
  if (usableHeight > 0) height = std::min(height, std::floor(0.9f * static_cast<float>(usableHeight)));
  if (usableWidth > 0) height = std::min(height, std::floor(0.9f * static_cast<float>(usableWidth) / aspect));
  // Applied last, so it wins over the display limits.
  height = std::max(height, 320.0f);  // the window's minimum size
  return {static_cast<int>(std::lround(height * aspect)), static_cast<int>(height)};
}

}  // namespace Frontend
