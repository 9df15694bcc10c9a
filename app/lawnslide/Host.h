#pragma once
// Runs the game: in a window on the real clock, or headless on a fast hand-driven clock.
#include "app/lawnslide/Options.h"

namespace App {

int RunWindowed(const Options& options);
int RunHeadless(const Options& options);

}  // namespace App
