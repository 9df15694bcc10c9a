#pragma once
// Texts that come from the native side are data: they are never used as format strings, and
// before they reach the log their line breaks and other control characters are taken out, so one
// message stays one log line and cannot forge others.
#include <string>
#include <string_view>

namespace Kestrova::NativePayload {

// text without control characters (line breaks removed, tabs and the like as spaces).
std::string ForLog(std::string_view text);

}  // namespace Kestrova::NativePayload
