#pragma once
// UTF-8 hygiene for texts that come from files and go to the text renderer.
#include <string>
#include <string_view>

namespace Kestrova {

// Every byte sequence that is not well-formed UTF-8 becomes U+FFFD; valid text is unchanged.
std::string SanitizeUtf8(std::string_view text);

// Strips Unicode white space (spaces, tabs, CR, LF, no-break spaces …) from both ends.
// The text must be valid UTF-8.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace Kestrova
