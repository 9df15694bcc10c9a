#pragma once
// How far apart two colours stand for the eye: relative luminance and the contrast ratio between
// two colours (1:1 to 21:1), the measure readability guidelines use, and the ink that reads best
// on a face.
#include "engine/core/Math.h"

namespace Content::Ui {

// 0 (black) to 1 (white), from the sRGB channels; alpha is ignored.
double RelativeLuminance(Engine::Color c);
double ContrastRatio(Engine::Color a, Engine::Color b);
// Body text needs 4.5:1 against what is behind it, large text and a control's shape 3:1.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeContrast = 3.0;

// Of the palette's dark and light text colours, the one standing further from face.
Engine::Color InkOn(Engine::Color face);

}  // namespace Content::Ui
