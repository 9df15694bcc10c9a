#include "engine/audio/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class F>
void Find(void* library, const char* name, F& function, std::string& error) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (!function && error.empty()) error = std::string(kLibrary) + " has no " + name;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
  static MixerLibrary library;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] {
    // Kept open for the rest of the run: the mixer's thread may outlive any one owner.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      failure = std::string("cannot open ") + kLibrary + ": " + (why ? why : "unknown reason");
      return;
    }
#define LAWNSLIDE_MIXER_FIND(name) Find(handle, #name, library.name, failure);
    LAWNSLIDE_MIXER_FUNCTIONS(LAWNSLIDE_MIXER_FIND)
#undef LAWNSLIDE_MIXER_FIND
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
