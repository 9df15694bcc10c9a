#include "app/lawnslide/AudioInstall.h"

#include "engine/core/Log.h"

namespace App {

// Stands in until the page's Web Audio back end is there: the game plays silent.
void InstallAudio(Engine::World&, const Options& options) {
  if (options.mute) return;
  Engine::Log::Info("Sound is not available in the browser yet; playing silent");
}

}  // namespace App
