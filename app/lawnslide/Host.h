#pragma once
// Runs the game through the shared frame loop. On the desktop (desktop/Host.cpp): in a window on
// the real clock (a screenshot run on a fixed 30 fps clock, so it repeats), or headless on a fast
// hand-driven clock; returns when the game ends. In a page (browser/Host.cpp): mounts the data
// folder, then hands the loop to the browser's animation frames and returns at once.
#include "app/lawnslide/Options.h"

namespace App {

int Run(const Options& options);

}  // namespace App
