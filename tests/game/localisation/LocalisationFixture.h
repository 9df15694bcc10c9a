#pragma once
// A fresh world with a translation table of the test's choosing and a device locale set through
// the environment, restored afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/localisation/Language.h"
#include "tests/support/TestWorld.h"

namespace Kestrova {
inline void PrintTo(Language language, std::ostream* out) {
  std::string_view name = LanguageName(language);
  *out << (name.empty() ? "code " + std::to_string(static_cast<int>(language)) : std::string(name));
}
}  // namespace Kestrova

namespace Testing {

// Short names for the case tables.
inline constexpr Kestrova::CaseType kUpper = Kestrova::CaseType::Uppercase, kCap = Kestrova::CaseType::Capitalize,
                                    kLower = Kestrova::CaseType::Lowercase;

// Sets the locale variables for the test's lifetime; an absent value unsets the variable.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    Set(std::nullopt, std::nullopt, std::nullopt);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved) Put(name, value);
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  void Set(std::optional<std::string> all, std::optional<std::string> messages, std::optional<std::string> lang) {
    Put("LC_ALL", all);
    Put("LC_MESSAGES", messages);
    Put("LANG", lang);
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

class LocalisationTest : public ::testing::Test {
 protected:
  void UseTable(std::string text) { testWorld.world().Assets().AddText("translations", std::move(text)); }
  void UseDeviceLocale(const std::string& locale) { environment.Set(locale, std::nullopt, std::nullopt); }

  LocaleEnvironment environment;
  TestWorld testWorld;
};

}  // namespace Testing
