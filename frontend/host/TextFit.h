#pragma once
// Best fit for a label, as a desktop game sets a title or a translation longer than its box: the
// text is set at the size asked for if it fits, else at the largest size down to a floor at which
// it fits. "Fits" means that, wrapped at the box's width, no word has to break and the lines are
// no taller than the box (a box lower than one line holds one line). Only when nothing fits at the floor is the text
// set there, a word too long for a line broken where it must.
#include <functional>
#include <string_view>

#include "frontend/host/TextLayout.h"

namespace Frontend {

struct FittedText {
  int pixelSize = 0;
  TextBlock block;
};

// The smallest size a label of pixelSize may shrink to: half of it, but not under 9 pixels
// (a text asked for smaller than that is not shrunk).
int SmallestFitSize(int pixelSize);

// measure: the width in pixels of a run of the text at a pixel size; lineHeight: a line's height
// at a pixel size. boxWidth or boxHeight ≤ 0: no fitting along that side (no wrapping for width).
FittedText FitText(std::string_view text, int pixelSize, int boxWidth, int boxHeight,
                   const std::function<double(int, std::string_view)>& measure,
                   const std::function<int(int)>& lineHeight);

}  // namespace Frontend
