#pragma once
// Where the game was loaded from, for services that the page's own server answers.
#include <string>

namespace Engine::Web {

// The origin of the page the game runs in ("http://127.0.0.1:8765", no trailing '/'); empty
// outside a browser, or for a page that has no web origin (opened from a file).
std::string PageOrigin();

}  // namespace Engine::Web
