#include "frontend/host/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace Frontend {
namespace {

using Engine::Text::NextCodePoint;

// Breaks one paragraph (no '\n') into lines within wrapWidth.
void Wrap(std::string_view paragraph, int wrapWidth, const std::function<double(std::string_view)>& measure,
          std::vector<std::string>& lines) {
  while (true) {
    std::size_t end = 0, lastSpace = std::string_view::npos;
    while (end < paragraph.size()) {
      std::size_t next = NextCodePoint(paragraph, end);
      if (measure(paragraph.substr(0, next)) > wrapWidth) break;
      if (paragraph[end] == ' ') lastSpace = end;  // a line may break here: it fits with its space
      end = next;
    }
    if (end >= paragraph.size()) {
      lines.emplace_back(paragraph);
      return;
    }
    if (lastSpace != std::string_view::npos && lastSpace > 0) {
      lines.emplace_back(paragraph.substr(0, lastSpace));
      paragraph.remove_prefix(lastSpace + 1);  // the space the line broke at is not drawn
    } else {
      if (end == 0) end = NextCodePoint(paragraph, 0);  // at least one character a line
      lines.emplace_back(paragraph.substr(0, end));
      paragraph.remove_prefix(end);
      if (!paragraph.empty() && paragraph[0] == ' ') paragraph.remove_prefix(1);  // no line starts with it
    }
    if (paragraph.empty()) return;
  }
}

}  // namespace

TextBlock LayOutText(std::string_view text, int wrapWidth, int lineHeight,
                     const std::function<double(std::string_view)>& measure) {
  TextBlock block;
  if (text.empty()) return block;
  for (std::size_t start = 0;;) {
    std::size_t stop = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, stop - start);
    if (wrapWidth > 0)
      Wrap(paragraph, wrapWidth, measure, block.lines);
    else
      block.lines.emplace_back(paragraph);
    if (stop >= text.size()) break;
    start = stop + 1;
  }
  if (wrapWidth > 0 && block.lines.size() > 1) {
    block.width = wrapWidth;
  } else {
    for (const std::string& line : block.lines)
      block.width = std::max(block.width, static_cast<int>(std::ceil(measure(line))));
    block.width = std::max(block.width, 1);
  }
  block.height = lineHeight * static_cast<int>(block.lines.size());
  return block;
}

LineMetrics DejaVuLineMetrics(int pixelSize) {
  // Units per em 2048; ascender 1901, descender 483, no line gap (both faces).
  double size = pixelSize;
  return {static_cast<int>(std::ceil(size * 2384 / 2048)), static_cast<int>(std::ceil(size * 1901 / 2048))};
}

std::string JoinedLines(const TextBlock& block) {
  std::string joined;
  for (const std::string& line : block.lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

}  // namespace Frontend
