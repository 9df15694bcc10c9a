#pragma once
// Runs the game through the shared frame loop: in a window on the real clock (a screenshot run on
// a fixed 30 fps clock, so it repeats), or headless on a fast hand-driven clock.
#include "app/lawnslide/Options.h"

namespace App {

int Run(const Options& options);

}  // namespace App
