#include "engine/web/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/core/StartupGate.h"

namespace Engine::Web {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class F>
bool Find(void* library, const char* name, F& function, std::string& error) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (!function && error.empty()) error = std::string(kLibrary) + " has no " + name;
  return function != nullptr;
}

bool FindAll(void* library, CurlLibrary& c, std::string& e) {
  bool ok =
      Find(library, "curl_easy_init", c.easy_init, e) & Find(library, "curl_easy_setopt", c.easy_setopt, e) &
      Find(library, "curl_easy_getinfo", c.easy_getinfo, e) & Find(library, "curl_easy_cleanup", c.easy_cleanup, e) &
      Find(library, "curl_easy_strerror", c.easy_strerror, e) & Find(library, "curl_multi_init", c.multi_init, e) &
      Find(library, "curl_multi_add_handle", c.multi_add_handle, e) &
      Find(library, "curl_multi_remove_handle", c.multi_remove_handle, e) &
      Find(library, "curl_multi_perform", c.multi_perform, e) & Find(library, "curl_multi_poll", c.multi_poll, e) &
      Find(library, "curl_multi_wakeup", c.multi_wakeup, e) &
      Find(library, "curl_multi_info_read", c.multi_info_read, e) &
      Find(library, "curl_multi_cleanup", c.multi_cleanup, e) & Find(library, "curl_slist_append", c.slist_append, e) &
      Find(library, "curl_slist_free_all", c.slist_free_all, e);
  decltype(&::curl_global_init) globalInit = nullptr;
  if (!ok || !Find(library, "curl_global_init", globalInit, e)) return false;
  if (CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    e = std::string(kLibrary) + " did not initialise (code " + std::to_string(code) + ")";
    return false;
  }
  return true;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  static CurlLibrary library;
  static std::string failure;
  static bool loaded = false;
  static std::once_flag once;
  std::call_once(once, [] {
    StartupGate::WaitUntilReleased();
    // Kept open for the rest of the run: its handles may live until the end.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      failure = std::string("cannot open ") + kLibrary + ": " + (why ? why : "unknown reason");
      return;
    }
    loaded = FindAll(handle, library, failure);
  });
  if (!loaded && error) *error = failure;
  return loaded ? &library : nullptr;
}

}  // namespace Engine::Web
