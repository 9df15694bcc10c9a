#pragma once
// The device's number format: which mark separates decimals in numbers shown to the player.
// It follows the locale of LC_ALL, LC_NUMERIC or LANG (the first one set), can be overridden
// (settings, tests), and is process-wide because text may be formatted on any thread. A locale of
// "", "C" or "POSIX" is the invariant format ('.').
#include <optional>
#include <string>

namespace Engine {

class Culture {
 public:
  static std::string CurrentLocale();
  // nullopt goes back to the environment.
  static void SetCurrentLocale(std::optional<std::string> locale);
  static std::optional<std::string> LocaleOverride();

  // The decimal mark of the current locale, as UTF-8 ("." or "," for most).
  static std::string DecimalSeparator();
  static std::string DecimalSeparatorOf(const std::string& locale);
};

// Sets the current locale while it lives (tests).
class ScopedCulture {
 public:
  explicit ScopedCulture(std::string locale) : previous(Culture::LocaleOverride()) {
    Culture::SetCurrentLocale(std::move(locale));
  }
  ~ScopedCulture() { Culture::SetCurrentLocale(previous); }
  ScopedCulture(const ScopedCulture&) = delete;
  ScopedCulture& operator=(const ScopedCulture&) = delete;

 private:
  std::optional<std::string> previous;
};

}  // namespace Engine
