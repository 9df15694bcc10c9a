#pragma once
// What the front ends' text caches tell their drawn labels apart by. The size and the alignment
// are held to what can be drawn, so two requests that would draw the same picture share it.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

namespace Frontend {

struct TextKey {
  TextKey(std::string text, int pixelSize, bool bold, int wrapWidth, int boxHeight, int column)
      : text(std::move(text)),
        pixelSize(std::clamp(pixelSize, 4, 400)),
        bold(bold),
        wrapWidth(wrapWidth),
        boxHeight(boxHeight),
        column(std::clamp(column, 0, 2)) {}

  std::string text;
  int pixelSize;  // 4 to 400 px
  bool bold;
  int wrapWidth, boxHeight;
  int column;  // where wrapped lines sit across the box: 0 left, 1 centre, 2 right

  bool operator<(const TextKey& other) const {
    return std::tie(text, pixelSize, bold, wrapWidth, boxHeight, column) <
           std::tie(other.text, other.pixelSize, other.bold, other.wrapWidth, other.boxHeight, other.column);
  }
};

}  // namespace Frontend
