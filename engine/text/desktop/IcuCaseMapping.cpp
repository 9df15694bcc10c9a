// Case mapping through ICU.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/text/CaseMapping.h"

namespace Engine::Text {

namespace {

// Building an icu::Locale parses its id; keep one per id.
// Map nodes stay put, so a reference outlives the lock.
const icu::Locale& CaseLocale(const std::string& id) {
  static std::mutex lock;
  static std::map<std::string, icu::Locale> locales;
  static const icu::Locale root = icu::Locale::getRoot();
  if (id.empty()) return root;
  std::lock_guard guard(lock);
  auto found = locales.find(id);
  if (found == locales.end()) found = locales.emplace(id, icu::Locale(id.c_str())).first;
  return found->second;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string ToUpper(std::string_view utf8, const std::string& locale) {
  icu::UnicodeString unicode = FromUtf8(utf8);
  return ToUtf8(unicode.toUpper(CaseLocale(locale)));
}

std::string ToLower(std::string_view utf8, const std::string& locale) {
  icu::UnicodeString unicode = FromUtf8(utf8);
  return ToUtf8(unicode.toLower(CaseLocale(locale)));
}

}  // namespace Engine::Text
