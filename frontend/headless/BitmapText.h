#pragma once
// Text as filled blocks from a tiny built-in bitmap font (stb_easy_font), for the software
// rasteriser. ASCII only: other characters show as '?'. Lines break at '\n' and, between words,
// where a line would grow wider than the width given.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Frontend {

struct BitmapTextLine {
  float width = 0;
  std::vector<Engine::Rect> blocks;  // x from the line's left, y from the layout's top
};

struct BitmapTextLayout {
  float scale = 1;   // pixels per font unit
  float height = 0;  // all lines
  std::vector<BitmapTextLine> lines;
};

// maxWidth ≤ 0: no wrapping.
BitmapTextLayout LayOutText(const std::string& utf8, float fontSize, float maxWidth);

// Printable ASCII and '\n' kept; every other code point becomes '?'.
std::string ToAsciiText(const std::string& utf8);

}  // namespace Frontend
