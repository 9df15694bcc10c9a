#pragma once
// Request text as the server's log may show it: a client controls the path and method, and a raw
// CR/LF would write lines of its own into the log, an ESC would drive the console. Control bytes,
// DEL, bytes past ASCII and the backslash become \xNN (\\ for the backslash), so every logged
// request is one line that says exactly which bytes came.
#include <string>
#include <string_view>

namespace LocalServices {

std::string LogText(std::string_view text);

}  // namespace LocalServices
