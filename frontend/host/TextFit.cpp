#include "frontend/host/TextFit.h"

#include <algorithm>

namespace Frontend {
namespace {

// Whether every word (a run between spaces and line breaks) fits on a line of its own.
bool WordsFit(std::string_view text, int boxWidth, const std::function<double(std::string_view)>& measure) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t stop = std::min(text.find_first_of(" \n", start), text.size());
    if (stop > start && measure(text.substr(start, stop - start)) > boxWidth) return false;
    start = stop + 1;
  }
  return true;
}

}  // namespace

int SmallestFitSize(int pixelSize) { return std::max(pixelSize / 2, std::min(pixelSize, 9)); }

FittedText FitText(std::string_view text, int pixelSize, int boxWidth, int boxHeight,
                   const std::function<double(int, std::string_view)>& measure,
                   const std::function<int(int)>& lineHeight) {
  // A box lower than one line of the size asked for holds that line: a label drawn a little over
  // its box's edges is not shrunk, only one that wraps past them.
  if (boxHeight > 0) boxHeight = std::max(boxHeight, lineHeight(pixelSize));
  auto layOut = [&](int size, bool& fits) {
    auto atSize = [&measure, size](std::string_view run) { return measure(size, run); };
    FittedText fitted{size, LayOutText(text, boxWidth, lineHeight(size), atSize)};
    fits = (boxWidth <= 0 || WordsFit(text, boxWidth, atSize)) && (boxHeight <= 0 || fitted.block.height <= boxHeight);
    return fitted;
  };
  bool fits = false;
  FittedText best = layOut(pixelSize, fits);
  if (fits) return best;
  // The largest fitting size below, by halving (a smaller size never fits worse); the floor when
  // none does.
  int low = SmallestFitSize(pixelSize), high = pixelSize - 1;
  if (low > high) return best;
  best = layOut(low, fits);
  if (!fits) return best;
  for (++low; low <= high;) {
    int middle = (low + high) / 2;
    FittedText tried = layOut(middle, fits);
    if (fits) {
      best = std::move(tried);
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

}  // namespace Frontend
