#pragma once
// IosLogger: a hook that receives every log message of the program. Its receiver does nothing with
// them (a platform console could be put there); Init registers it once per process.
#include <string>

#include "engine/core/Log.h"

namespace Game::Scripts::InitSceneScripts {

class IosLogger {
 public:
  static void Init();
  static void Log(const std::string& condition, const std::string& stackTrace, Engine::LogLevel type);
  static void Print(const std::string& message);
  static bool IsRegistered();
};

// IPhoneSpeaker: routing sound to the phone's loudspeaker; a desktop has nothing to switch.
class IPhoneSpeaker {
 public:
  static void ForceToSpeaker() {}
};

}  // namespace Game::Scripts::InitSceneScripts
