#include "engine/device/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct State {
  std::mutex lock;
  std::optional<std::string> override;
  std::map<std::string, std::string> separators;  // by ICU locale name
};

State& Shared() {
  static State state;
  return state;
}

// "de_DE.UTF-8@euro" → "de_DE"; "" for the invariant format.
std::string IcuName(const std::string& locale) {
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  return name;
}

}  // namespace

std::string Culture::CurrentLocale() {
  {
    std::lock_guard guard(Shared().lock);
    if (Shared().override) return *Shared().override;
  }
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

void Culture::SetCurrentLocale(std::optional<std::string> locale) {
  std::lock_guard guard(Shared().lock);
  Shared().override = std::move(locale);
}

std::optional<std::string> Culture::LocaleOverride() {
  std::lock_guard guard(Shared().lock);
  return Shared().override;
}

std::string Culture::DecimalSeparator() { return DecimalSeparatorOf(CurrentLocale()); }

std::string Culture::DecimalSeparatorOf(const std::string& locale) {
  std::string name = IcuName(locale);
  if (name.empty()) return ".";
  std::lock_guard guard(Shared().lock);
  if (auto it = Shared().separators.find(name); it != Shared().separators.end()) return it->second;
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icu::Locale::createFromName(name.c_str()), status);
  std::string separator = ".";
  if (U_SUCCESS(status)) {
    separator.clear();
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    if (separator.empty()) separator = ".";
  }
  Shared().separators[name] = separator;
  return separator;
}

}  // namespace Engine
