#pragma once
// Held by a windowed game from its start until its first frame is on screen. Background threads
// that open shared libraries (the sound device, libcurl) wait for it: the loader's lock a dlopen()
// holds for tens of milliseconds would stall the graphics driver's first shader builds, which
// look up symbols through the same lock. Open unless held; a wait gives up after `longest`, so a
// window that never shows a frame holds nothing back for long.
#include <chrono>

namespace Engine::StartupGate {

void Hold();
void Release();
void WaitUntilReleased(std::chrono::milliseconds longest = std::chrono::milliseconds(2000));

}  // namespace Engine::StartupGate
