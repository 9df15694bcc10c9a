#pragma once
// How a label's text is broken into lines and how large its picture is, by the desktop's text
// rules, so a label sits where it sits on the desktop: lines break at '\n' and, given a wrap
// width, at the last space that still fits within it together with the text before it (a word
// longer than the width breaks where it must). A wrapped text of several lines is as wide as
// the wrap width, one line as wide as its own text; each line is lineHeight tall. The front ends
// place each line across the block as the label is aligned (left, centre, right).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Frontend {

struct TextBlock {
  std::vector<std::string> lines;
  int width = 0, height = 0;  // pixels; 0 × 0 for an empty text
};

// The block's lines with '\n' between them, as the front ends hand them to their renderers.
std::string JoinedLines(const TextBlock& block);

// measure: the width in pixels of a run of the text in the label's font.
TextBlock LayOutText(std::string_view text, int wrapWidth, int lineHeight,
                     const std::function<double(std::string_view)>& measure);

// DejaVu Sans (regular and bold) at a pixel size, from the fonts' own metrics, rounded up as the
// desktop's font renderer does: the height of a line and the baseline's depth below its top.
struct LineMetrics {
  int lineHeight;
  int ascent;
};
LineMetrics DejaVuLineMetrics(int pixelSize);

}  // namespace Frontend
