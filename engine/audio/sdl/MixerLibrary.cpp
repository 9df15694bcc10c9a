/*
 * Fills the table of SDL_mixer function pointers by name from the shared library. Get hands a
 * failure back as text, while Mixer throws logic_error, so Get should have succeeded before Mixer
 * is called.
 */
#include "engine/audio/sdl/MixerLibrary.h"

#include <stdexcept>

#include "engine/core/LoadedLibrary.h"

namespace Engine {

namespace {

void FindAll(LoadedLibrary& from, MixerLibrary& library) {
#define LAWNSLIDE_MIXER_FIND(name) from.Find(#name, library.name);
  LAWNSLIDE_MIXER_FUNCTIONS(LAWNSLIDE_MIXER_FIND)
#undef LAWNSLIDE_MIXER_FIND
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) { return OpenOnce("libSDL2_mixer-2.0.so.0", FindAll, error); }

const MixerLibrary& Mixer() {
  std::string why;
  const MixerLibrary* library = MixerLibrary::Get(&why);
  if (!library) throw std::logic_error("the mixer is used without its library: " + why);
  return *library;
}

}  // namespace Engine
