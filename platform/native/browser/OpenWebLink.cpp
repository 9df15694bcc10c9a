// The browser opens a link in a new tab with window.open. The new page gets no handle on the
// game's (its opener is cut before it loads). A browser that blocks the window (no recent tap or
// key) reports it, and the link stays closed.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "platform/native/WebLinks.h"

namespace Platform {
namespace {

// clang-format off
EM_JS(int, LawnslideOpenWindow, (const char* url), {
  var opened = window.open(UTF8ToString(url), "_blank");
  if (!opened) return 0;
  try { opened.opener = null; } catch (error) {}
  return 1;
});
// clang-format on

}  // namespace

bool OpenWebLink(const std::string& url) {
  if (!IsWebLink(url)) {
    Engine::Log::Warning("A link that is not a plain web address was not opened");
    return false;
  }
  if (!LawnslideOpenWindow(url.c_str())) {
    Engine::Log::Info("The browser did not open a new window for the link (a blocked pop-up)");
    return false;
  }
  return true;
}

bool OpenPrivacyNotice(const std::filesystem::path&) {
  // The site carries the notice next to its page.
  if (!LawnslideOpenWindow("privacy.html")) {
    Engine::Log::Info("The browser did not open a new window for the privacy notice (a blocked pop-up)");
    return false;
  }
  return true;
}

}  // namespace Platform
