#pragma once
// The game's icon, drawn by code at any size: the installed hicolor icons are rendered from it at
// build time and the window gets it at start, so the two can never drift apart.
#include "engine/render/PngCodec.h"

namespace Content {

// A size × size picture: a rounded square of lawn (uncut and mowed stripes) in a soil frame, with
// the red mower on it. Sizes from 16 up stay legible.
Engine::RgbaImage DrawAppIcon(int size);

}  // namespace Content
