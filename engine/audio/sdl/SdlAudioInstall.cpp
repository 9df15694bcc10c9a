#include "engine/audio/sdl/SdlAudioInstall.h"

#include <chrono>
#include <future>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StartupGate.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct Opening {
  std::unique_ptr<SdlAudioBackend> backend;
  std::string why;
};

Opening Open(const SdlAudioDef& def) {
  Opening opening;
  opening.backend = SdlAudioBackend::Open(def, opening.why);
  return opening;
}

bool Install(World& world, Opening opening) {
  if (!opening.backend) {
    Log::Info("No audio device ({}): the game plays silently", opening.why);
    return false;
  }
  if (!opening.backend->CanStream())
    Log::Warning("The mixer has no Ogg Vorbis decoder ({}): the music stays silent", Mix_GetError());
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::Info("Audio through {} at {} Hz", driver ? driver : "an unnamed driver", opening.backend->Device().frequency);
  world.Service<AudioSystem>().SetBackend(std::move(opening.backend));
  return true;
}

// The device being opened in the background; checked at the start of every frame until it is in.
class PendingDevice {
 public:
  explicit PendingDevice(World& world) : world(world) {}
  ~PendingDevice() {
    if (hook) world.RemovePhaseHook(FramePhase::Input, hook);
  }  // then the opening's future waits for its thread, and an unused device closes
  PendingDevice(const PendingDevice&) = delete;
  PendingDevice& operator=(const PendingDevice&) = delete;

  void Begin(const SdlAudioDef& def, std::function<void(bool)> onInstalled) {
    opening = std::async(std::launch::async, [def] {
      StartupGate::WaitUntilReleased();  // the device's libraries load after the first frame
      Opening opened = Open(def);
      SDL_TLSCleanup();  // SDL keeps its error text per thread; a thread SDL did not make frees it here
      return opened;
    });
    installed = std::move(onInstalled);
    if (!hook) hook = world.AddPhaseHook(FramePhase::Input, [this] { Poll(false); });
  }
  // Installs the outcome once it is there (at once when `wait`); false while still opening.
  bool Poll(bool wait) {
    if (!opening.valid()) return false;
    if (!wait && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    bool ok = Install(world, opening.get());
    if (installed) installed(ok);
    return ok;
  }

 private:
  World& world;
  std::future<Opening> opening;
  std::function<void(bool)> installed;
  SubscriptionId hook = 0;
};

}  // namespace

bool InstallSdlAudio(World& world, const SdlAudioDef& def) { return Install(world, Open(def)); }

void InstallSdlAudioInBackground(World& world, const SdlAudioDef& def, std::function<void(bool)> installed) {
  // SDL's once-only set-up (its D-Bus connection among it) runs here on the calling thread, so the
  // device thread's SDL_InitSubSystem never races the window's on it.
  SDL_InitSubSystem(0);
  world.Service<PendingDevice>().Begin(def, std::move(installed));
}

bool WaitForSdlAudio(World& world) {
  world.Service<PendingDevice>().Poll(true);
  return dynamic_cast<SdlAudioBackend*>(&world.Service<AudioSystem>().Backend()) != nullptr;
}

}  // namespace Engine
