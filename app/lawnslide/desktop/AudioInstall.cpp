#include "app/lawnslide/AudioInstall.h"

#include <cstdlib>

#include "app/lawnslide/StartupTimes.h"
#include "engine/audio/sdl/SdlAudioInstall.h"

namespace App {
namespace {

// --mute keeps the silent backend, and so does a headless run unless SDL_AUDIODRIVER names a
// driver (disk, to record what would be heard): test runs stay off the machine's speakers.
bool WantsAudioDevice(const Options& options) {
  if (options.mute) return false;
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return !options.headless || (driver && *driver);
}

}  // namespace

// A window opens the device in the background, so its first frame never waits for it; a headless
// run opens it at once, since whether it keeps to real time depends on having one.
void InstallAudio(Engine::World& world, const Options& options) {
  if (!WantsAudioDevice(options)) return;
  if (options.headless) {
    Engine::InstallSdlAudio(world);
    return;
  }
  Engine::InstallSdlAudioInBackground(world, {}, [](bool) { StartupTimes::Mark("audio-device"); });
}

}  // namespace App
