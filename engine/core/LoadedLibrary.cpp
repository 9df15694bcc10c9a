/*
 * Opens a library and resolves its symbols, recording errors as text so that a caller can look up
 * a whole table and check once.
 */
#include "engine/core/LoadedLibrary.h"

#include <dlfcn.h>

namespace Engine {

LoadedLibrary::LoadedLibrary(std::string libraryName) : name(std::move(libraryName)) {
  handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) return;
  const char* why = dlerror();
  failure = "cannot open " + name + ": " + (why ? why : "unknown reason");
}

void LoadedLibrary::Fail(const std::string& why) {
  if (failure.empty()) failure = name + " " + why;
}

void* LoadedLibrary::Symbol(const char* symbol) {
  // The constructor has already recorded why the library did not open.
  if (!handle) return nullptr;
  void* found = dlsym(handle, symbol);
  if (!found) Fail(std::string("has no ") + symbol);
  return found;
}

}  // namespace Engine
