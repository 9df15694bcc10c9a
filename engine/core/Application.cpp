/*
 * Reads and writes application and screen settings in the AppState of the current world. The world
 * is looked up again on each call, so a value set under one world belongs to that world and is not
 * carried along by this code.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
AppState& A() { return World::Current().App(); }
}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
bool Application::isFocused() { return A().focused; }
// Asks through CurrentOrNull, so a missing world is an answer here, not a precondition.
bool Application::isPlaying() { return World::CurrentOrNull() != nullptr; }
void Application::Quit() { World::Current().RequestQuit(); }
RuntimePlatform Application::platform() { return A().platform; }
void Application::SetPlatform(RuntimePlatform value) { A().platform = value; }
std::string Application::version() { return A().version; }
void Application::SetVersion(std::string value) { A().version = std::move(value); }
std::string Application::dataPath() { return A().dataPath; }
void Application::SetDataPath(std::string value) { A().dataPath = std::move(value); }

int Screen::width() { return A().screenWidth; }
int Screen::height() { return A().screenHeight; }
float Screen::dpi() { return A().screenDpi; }
// Replaces the density along with the size: a call that leaves dpi out puts it back to the default
// of 96.
void Screen::SetSize(int width, int height, float dpi) {
  A().screenWidth = width;
  A().screenHeight = height;
  A().screenDpi = dpi;
}
int Screen::sleepTimeout() { return A().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { A().sleepTimeout = seconds; }
bool Screen::fullScreen() { return A().fullScreen; }
void Screen::SetFullScreen(bool value) { A().fullScreen = value; }

}  // namespace Engine
