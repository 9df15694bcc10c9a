#include "frontend/sdl/TtfLibrary.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/LoadedLibrary.h"

namespace Frontend {

const TtfLibrary& TtfLibrary::Get() {
  static TtfLibrary library;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] {
    static Engine::LoadedLibrary loaded("libSDL2_ttf-2.0.so.0");
#define LAWNSLIDE_TTF_FIND(name) loaded.Find(#name, library.name);
    LAWNSLIDE_TTF_FUNCTIONS(LAWNSLIDE_TTF_FIND)
#undef LAWNSLIDE_TTF_FIND
    failure = loaded.Failure();
  });
  if (!failure.empty()) throw std::runtime_error("text cannot be drawn: " + failure + " (install libsdl2-ttf-2.0-0)");
  return library;
}

}  // namespace Frontend
