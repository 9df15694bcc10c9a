#pragma once
// The game's field inside a drawing surface: as large as fits while keeping the portrait aspect,
// centred, with bars on the two sides (or above and below) that it leaves free. Every video front
// end places the field by this one rule.
namespace Frontend {

struct PixelRect {
  int x = 0, y = 0;  // from the surface's top-left
  int width = 1, height = 1;
  bool operator==(const PixelRect&) const = default;
};

// surfaceWidth × surfaceHeight pixels; aspect is width / height. Never smaller than 1 × 1.
PixelRect LetterboxViewport(int surfaceWidth, int surfaceHeight, float aspect);

}  // namespace Frontend
