// The desktop opens a link with xdg-open, started directly (no shell) with the address as its one
// argument.
#include "engine/core/Log.h"
#include "platform/native/WebLinks.h"
#include "platform/native/desktop/StartProgram.h"

namespace Platform {

bool OpenWebLink(const std::string& url) {
  if (!IsWebLink(url)) {
    Engine::Log::Warning("A link that is not a plain web address was not opened");
    return false;
  }
  if (int error = StartProgram("xdg-open", {url}); error != 0) {
    Engine::Log::Warning("The browser could not be started (xdg-open: error {})", error);
    return false;
  }
  return true;
}

}  // namespace Platform
