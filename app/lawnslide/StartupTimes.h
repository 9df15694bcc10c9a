#pragma once
// --time-startup: when each stage of start-up was reached, counted from the start of main(),
// printed to stdout as "startup <stage> <ms> ms (clock <ns>)" with the wall clock in nanoseconds,
// so a benchmark can count from the moment it launched the program.
#include <memory>

#include "frontend/host/VideoFrontEnd.h"

namespace App::StartupTimes {

void Start();                  // first thing in main(): the clock starts here
void SetPrinting(bool print);  // prints nothing unless set
void Mark(const char* stage);
void MarkFirstFrame();  // once, and releases the start-up gate; later calls do nothing
// The front end, marking the first frame once it has been shown.
std::unique_ptr<Frontend::IVideoFrontEnd> MarkingFirstFrame(std::unique_ptr<Frontend::IVideoFrontEnd> frontEnd);

}  // namespace App::StartupTimes
