// Case mapping through the browser's own locale-aware String methods, with the text's language as
// a BCP 47 tag ("zh_Hant" → "zh-Hant").
#include <emscripten.h>

#include "engine/text/CaseMapping.h"

// The page's side, at global scope as emscripten needs.
// The mapped text stays on the JavaScript side until taken; returns its length in UTF-8 bytes.
// clang-format off
EM_JS(int, lawnslide_case_map, (const char* text, int length, const char* locale, int upper), {
  var input = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
  var tag = UTF8ToString(locale).split("_").join("-");
  // No tag means the neutral rules: toLocale*Case() without one would take the browser's own
  // language (a Turkish browser would dot the capital I of every text).
  var mapped = upper ? input.toUpperCase() : input.toLowerCase();
  try {
    if (tag) mapped = upper ? input.toLocaleUpperCase(tag) : input.toLocaleLowerCase(tag);
  } catch (e) {  // a malformed tag: the neutral rules
  }
  Module.lawnslideCaseMapped = new TextEncoder().encode(mapped);
  return Module.lawnslideCaseMapped.length;
});

EM_JS(void, lawnslide_case_take, (char* out), {
  HEAPU8.set(Module.lawnslideCaseMapped, out);
  Module.lawnslideCaseMapped = null;
});
// clang-format on

namespace {

std::string Map(std::string_view text, const std::string& locale, bool upper) {
  int length = lawnslide_case_map(text.data(), static_cast<int>(text.size()), locale.c_str(), upper ? 1 : 0);
  std::string mapped(static_cast<std::size_t>(length), '\0');
  if (length > 0) lawnslide_case_take(mapped.data());
  return mapped;
}
}  // namespace

namespace Engine::Text {

std::string ToUpper(std::string_view utf8, const std::string& locale) { return Map(utf8, locale, true); }

std::string ToLower(std::string_view utf8, const std::string& locale) { return Map(utf8, locale, false); }
}  // namespace Engine::Text
