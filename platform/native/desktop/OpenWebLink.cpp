// The desktop opens a link with xdg-open, started directly (no shell) with the address as its one
// argument.
#include "engine/core/Log.h"
#include "platform/native/WebLinks.h"
#include "platform/native/desktop/StartProgram.h"

namespace Platform {

// True means that xdg-open started, not that a page was shown: what the helper does afterwards is
// not waited for. The refused address itself is left out of the log.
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

bool OpenPrivacyNotice(const std::filesystem::path& assetsRoot) {
  std::error_code error;
  // An absolute path starts with "/", so it cannot read as an option and does not hang on the
  // working directory.
  std::filesystem::path page = std::filesystem::absolute(assetsRoot / "privacy" / "notice.html", error);
  // The error overloads report failure through the code instead of throwing.
  if (error || !std::filesystem::is_regular_file(page, error)) {
    Engine::Log::Warning("The privacy notice is missing from the game's data ({})", page.string());
    return false;
  }
  if (int code = StartProgram("xdg-open", {page.string()}); code != 0) {
    Engine::Log::Warning("The browser could not be started (xdg-open: error {})", code);
    return false;
  }
  return true;
}

}  // namespace Platform
