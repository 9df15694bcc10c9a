#pragma once
// Making the sound device the world's audio backend. Opening it can take a while (about 100 ms
// when there is none: SDL tries each driver in turn), so a window opens it in the background and
// its first frame never waits for it; a headless run that records its sound opens it at once.
#include <functional>

#include "engine/audio/sdl/SdlAudioBackend.h"

namespace Engine {

class World;

// Opens the device and makes it the world's audio backend; without a device (or with
// SDL_AUDIODRIVER naming none that works) the world keeps playing silently. Logs which it was.
bool InstallSdlAudio(World& world, const SdlAudioDef& def = {});

// Opens the device on a thread of its own and makes it the world's backend at the start of the
// first frame after it is open. Until then the world plays silently; a clip that is playing
// carries on through the device from where it stood. `installed` (if set) hears on the main
// thread whether a device was installed. A world that ends first waits for the opening and
// closes the device again.
void InstallSdlAudioInBackground(World& world, const SdlAudioDef& def = {}, std::function<void(bool)> installed = {});

// Waits for a background opening to finish and installs its outcome now (no frame needed);
// returns whether a device backend is installed. Without one pending, says whether one is.
bool WaitForSdlAudio(World& world);

}  // namespace Engine
