#pragma once
// Letter case by a language's own rules (Turkish dotted i, German ß, Greek final sigma …). The
// build's text back end does the mapping: ICU on the desktop, the browser's own locale-aware
// String methods in the web build.
#include <string>
#include <string_view>

namespace Engine::Text {

// `locale` is a language id such as "tr", "pt" or "zh_Hant" ("" for the language-neutral rules).
// Ill-formed UTF-8 comes out with U+FFFD in its place.
std::string ToUpper(std::string_view utf8, const std::string& locale);
std::string ToLower(std::string_view utf8, const std::string& locale);

}  // namespace Engine::Text
