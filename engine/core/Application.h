/*
 * Two classes made of static functions only, with no data of their own, so callers need no
 * instance and settings are shared by everything that runs in the same world.
 */
#pragma once
// Application-wide settings and notifications of the current world.
#include <string>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, Editor };

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isFocused();
  static bool isPlaying();
  static void Quit();
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform value);
  static std::string version();
  static void SetVersion(std::string value);
  static std::string dataPath();  // where the game keeps its files (settable)
  static void SetDataPath(std::string value);
};

class Screen {
 public:
  // Negative, so it cannot be confused with a real number of seconds passed to SetSleepTimeout.
  static constexpr int NeverSleep = -1;
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height, float dpi = 96.0f);
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
  static bool fullScreen();
  static void SetFullScreen(bool value);
};

}  // namespace Engine
