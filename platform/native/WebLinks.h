#pragma once
// Opening web links from the stand-ins. A link may have come from outside the game, so only plain
// http(s) addresses are opened: on the desktop by xdg-open, started directly (no shell) with the
// address as its one argument (desktop/); in the browser in a new tab (browser/).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// An absolute http:// or https:// address with a host, printable ASCII only (no spaces, quotes,
// backslashes or control characters), at most 2048 characters.
bool IsWebLink(std::string_view url);

// Opens url in the browser; false when it is not a web link or no browser window could be opened.
bool OpenWebLink(const std::string& url);

// Opens the game's own privacy notice: on the desktop the page in the installed data
// (<assets>/privacy/notice.html) in the desktop's browser, in the browser the site's privacy.html
// in a new tab. False when it could not be opened.
bool OpenPrivacyNotice(const std::filesystem::path& assetsRoot);

using WebLinkOpener = std::function<bool(const std::string& url)>;

}  // namespace Platform
