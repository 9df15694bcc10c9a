#include "engine/audio/sdl/MixerLibrary.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/LoadedLibrary.h"

namespace Engine {

const MixerLibrary* MixerLibrary::Get(std::string* error) {
  static MixerLibrary library;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] {
    static LoadedLibrary loaded("libSDL2_mixer-2.0.so.0");
#define LAWNSLIDE_MIXER_FIND(name) loaded.Find(#name, library.name);
    LAWNSLIDE_MIXER_FUNCTIONS(LAWNSLIDE_MIXER_FIND)
#undef LAWNSLIDE_MIXER_FIND
    failure = loaded.Failure();
  });
  if (!failure.empty() && error) *error = failure;
  return failure.empty() ? &library : nullptr;
}

const MixerLibrary& Mixer() {
  std::string why;
  const MixerLibrary* library = MixerLibrary::Get(&why);
  if (!library) throw std::logic_error("the mixer is used without its library: " + why);
  return *library;
}

}  // namespace Engine
