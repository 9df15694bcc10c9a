/*
 * Fills a table of SDL_ttf function pointers by name from the shared library.
 */
#include "frontend/sdl/TtfLibrary.h"

#include <stdexcept>

#include "engine/core/LoadedLibrary.h"

namespace Frontend {
namespace {

void FindAll(Engine::LoadedLibrary& from, TtfLibrary& library) {
// Name and field come from the same list that declares the pointers, so they cannot drift apart.
#define LAWNSLIDE_TTF_FIND(name) from.Find(#name, library.name);
  LAWNSLIDE_TTF_FUNCTIONS(LAWNSLIDE_TTF_FIND)
#undef LAWNSLIDE_TTF_FIND
}

}  // namespace

const TtfLibrary& TtfLibrary::Get() {
  std::string why;
  const TtfLibrary* library = Engine::OpenOnce("libSDL2_ttf-2.0.so.0", FindAll, &why);
  if (!library) throw std::runtime_error("text cannot be drawn: " + why + " (install libsdl2-ttf-2.0-0)");
  return *library;
}

}  // namespace Frontend
