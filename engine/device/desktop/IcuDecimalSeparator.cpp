// Number symbols through ICU's locale data.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "engine/device/UserLocale.h"

namespace Engine {

std::string LookUpDecimalSeparator(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icu::Locale::createFromName(name.c_str()), status);
  // ICU reports a fallback to another locale's data as a warning, which U_FAILURE does not count
  // as a failure, so that data's mark is still used.
  if (U_FAILURE(status)) return ".";
  std::string separator;
  symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
  return separator.empty() ? "." : separator;
}

}  // namespace Engine
