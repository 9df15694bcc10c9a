/*
 * Prepares the data folder through the persistent storage back end if its header is found at
 * compile time, else as a plain directory.
 */
#include "app/lawnslide/browser/DataMount.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"

#if __has_include("engine/files/browser/PersistentFolder.h")
#include "engine/files/browser/PersistentFolder.h"
#define LAWNSLIDE_HAVE_PERSISTENT_FOLDER 1
#endif

namespace App {

void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready) {
#ifdef LAWNSLIDE_HAVE_PERSISTENT_FOLDER
  Engine::MountPersistentFolder(folder, std::move(ready));
#else
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  Engine::Log::Info("Persistent storage is not available in the browser yet; progress lasts as long as the page");
  // Here ready runs before MountDataFolder returns, so whatever it uses must be set up before the
  // call.
  ready();
#endif
}

}  // namespace App
