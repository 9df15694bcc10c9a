/*
 * Filters addresses by their scheme and passes the accepted ones to the installed handler, whose
 * answer becomes the result.
 */
#include "engine/device/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Ascii.h"

namespace Engine {

bool UrlOpener::IsWebAddress(std::string_view url) {
  using Text::StartsWithNoCase;
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")})
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

bool UrlOpener::Open(const std::string& url) const {
  if (!IsWebAddress(url)) {
    Log::Warning("Only web addresses (http or https) are opened; this one was not");
    return false;
  }
  if (!handler) {
    Log::Warning("There is no browser to open a web address with");
    return false;
  }
  return handler(url);
}

bool UrlOpener::OpenURL(const std::string& url) { return World::Current().Service<UrlOpener>().Open(url); }

}  // namespace Engine
