// The desktop's locale: the POSIX environment variables, in the C library's order of precedence.
#include <cstdlib>

#include "engine/device/UserLocale.h"

namespace Engine {

std::string UserLocale(LocaleUse use) {
  const char* category = use == LocaleUse::Numbers ? "LC_NUMERIC" : "LC_MESSAGES";
  for (const char* name : {"LC_ALL", category, "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

}  // namespace Engine
