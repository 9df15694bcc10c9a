#include "app/lawnslide/AudioInstall.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/browser/WebAudioBackend.h"

namespace App {

// The page's Web Audio device. It makes nothing until the player first touches the page (as
// browsers ask), so installing it at start costs nothing and warns of nothing.
void InstallAudio(Engine::World& world, const Options& options) {
  if (options.mute) return;
  world.Service<Engine::AudioSystem>().SetBackend(std::make_unique<Engine::WebAudioBackend>());
}

}  // namespace App
