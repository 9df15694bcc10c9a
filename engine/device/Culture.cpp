/*
 * Answers which locale formats numbers and which decimal separator it uses. An override, when set,
 * wins over the user's locale. Separators are looked up once per bare locale name and then served
 * from a cache under the same mutex as the override.
 */
#include "engine/device/Culture.h"

#include <map>
#include <mutex>

#include "engine/device/UserLocale.h"

namespace Engine {
namespace {

struct State {
  std::mutex lock;
  std::optional<std::string> override;
  std::map<std::string, std::string> separators;  // by bare locale name
};

State& Shared() {
  static State state;
  return state;
}

// "de_DE.UTF-8@euro" → "de_DE"; "" for the invariant format.
std::string BareName(const std::string& locale) {
  // Without a suffix the search gives npos, and substr keeps the whole name.
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  return name;
}

}  // namespace

std::string Culture::CurrentLocale() {
  {
    // The inner block releases the lock before UserLocale runs.
    std::lock_guard guard(Shared().lock);
    if (Shared().override) return *Shared().override;
  }
  return UserLocale(LocaleUse::Numbers);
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
  std::string name = BareName(locale);
  if (name.empty()) return ".";
  // Held through the lookup, so a name is looked up by one thread only. The mutex is not
  // recursive: the lookup must not call back into Culture's locking methods.
  std::lock_guard guard(Shared().lock);
  if (auto it = Shared().separators.find(name); it != Shared().separators.end()) return it->second;
  std::string separator = LookUpDecimalSeparator(name);
  Shared().separators[name] = separator;
  return separator;
}

}  // namespace Engine
