/*
 * Turns sRGB channels into linear light, weighs them into one luminance and compares two of those
 * to choose an ink.
 */
#include "content/ui/Contrast.h"

#include <algorithm>
#include <cmath>

#include "content/ui/Palette.h"

namespace Content::Ui {

namespace {

// Clamping keeps the result within 0 to 1; a channel of 0.5 gives about 0.214.
double Linear(float channel) {
  double c = std::clamp(channel, 0.0f, 1.0f);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Engine::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// Argument order does not matter; white against black gives 1.05 / 0.05 = 21.
double ContrastRatio(Engine::Color a, Engine::Color b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tie goes to the dark ink.
Engine::Color InkOn(Engine::Color face) {
  return ContrastRatio(Palette::TextDark, face) >= ContrastRatio(Palette::TextLight, face) ? Palette::TextDark
                                                                                           : Palette::TextLight;
}

}  // namespace Content::Ui
