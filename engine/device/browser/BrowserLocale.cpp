// The browser's locale: its preferred language (navigator.language) and Intl's number symbols.
#include <emscripten.h>

#include <array>

#include "engine/device/UserLocale.h"

// The page's side, at global scope as emscripten needs.
// clang-format off
EM_JS(void, lawnslide_browser_language, (char* out, int size), {
  var tag = (typeof navigator == "object" && navigator.language) || "";
  stringToUTF8(tag.split("-").join("_"), out, size);
});

EM_JS(void, lawnslide_browser_decimal_mark, (const char* tag, char* out, int size), {
  var mark = ".";
  try {
    var parts = new Intl.NumberFormat(UTF8ToString(tag).split("_").join("-")).formatToParts(1.5);
    for (var i = 0; i < parts.length; ++i)
      if (parts[i].type == "decimal") mark = parts[i].value;
  } catch (e) {  // a tag Intl does not know
  }
  stringToUTF8(mark, out, size);
});
// clang-format on

namespace {

// Both answers are short; a longer one is cut at a whole character by stringToUTF8.
constexpr int kAnswerSize = 64;

}  // namespace

namespace Engine {

// One language serves both uses: the browser has no separate number locale.
std::string UserLocale(LocaleUse) {
  std::array<char, kAnswerSize> answer{};
  lawnslide_browser_language(answer.data(), kAnswerSize);
  return answer.data();
}

std::string LookUpDecimalSeparator(const std::string& name) {
  std::array<char, kAnswerSize> answer{};
  lawnslide_browser_decimal_mark(name.c_str(), answer.data(), kAnswerSize);
  return answer[0] ? std::string(answer.data()) : ".";
}
}  // namespace Engine
