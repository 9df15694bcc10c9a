#pragma once
// Lets a browser test read the running game from the page: window.lawnslideTest.snapshot()
// returns TestSnapshot (frontend/web/TestSnapshot.h) of the current world, each button also with
// "page": its rectangle in the page's CSS pixels ({left, top, width, height}), where a tap lands.
// It only reads; a null snapshot means no world runs yet.
#include <string>

namespace Frontend {

// Installs window.lawnslideTest for the canvas `canvasSelector` names, in whose backing store the
// engine's screen (the field) is letterboxed.
void InstallTestHooks(const std::string& canvasSelector);

}  // namespace Frontend
