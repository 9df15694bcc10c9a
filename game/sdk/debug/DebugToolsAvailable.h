#pragma once
// The on-screen development tools (frame-time label, log console) exist in debug builds only:
// a release build (NDEBUG, the CMake Release configuration) compiles them to components that do
// nothing, so a release build never shows the log — and with it user or device ids — on screen.
namespace KestrovaSDK {

#ifndef NDEBUG
inline constexpr bool DebugToolsAvailable = true;
#else
inline constexpr bool DebugToolsAvailable = false;
#endif

}  // namespace KestrovaSDK
