#include "engine/web/PageOrigin.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "engine/device/UrlOpener.h"

namespace Engine::Web {
namespace {

// 1 when the origin fits in size bytes (with its terminating zero) and was written to out.
// clang-format off
EM_JS(int, LawnslidePageOrigin, (char* out, int size), {
  var origin = String(location.origin);
  if (lengthBytesUTF8(origin) >= size) return 0;
  stringToUTF8(origin, out, size);
  return 1;
});
// clang-format on

}  // namespace

std::string PageOrigin() {
  char origin[512] = {};
  if (!LawnslidePageOrigin(origin, sizeof origin)) return {};
  // A page opened from a file has the origin "null": no server to ask.
  return UrlOpener::IsWebAddress(origin) ? std::string(origin) : std::string();
}

}  // namespace Engine::Web
