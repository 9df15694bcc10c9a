#pragma once
// Where the device's locale comes from, one back end per build: the environment and ICU on the
// desktop, the browser's language and Intl in the web build.
#include <string>

namespace Engine {

enum class LocaleUse { Numbers, Messages };

// The user's locale for that use as a POSIX-style name ("de_DE.UTF-8", "pt_BR"); "" when none is
// set. The desktop reads LC_ALL, then LC_NUMERIC or LC_MESSAGES, then LANG.
std::string UserLocale(LocaleUse use);

// The decimal mark numbers in that locale use, as UTF-8; `name` is a bare locale name such as
// "de_DE" or "ar_EG". "." when the locale is unknown.
std::string LookUpDecimalSeparator(const std::string& name);

}  // namespace Engine
