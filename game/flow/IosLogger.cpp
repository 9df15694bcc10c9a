/*
 * Registers a log receiver that discards what it gets, with one process-wide flag guarding the
 * registration.
 */
#include "game/flow/IosLogger.h"

#include <atomic>

namespace Game::Scripts::InitSceneScripts {

namespace {
std::atomic<bool> registered{false};
}

void IosLogger::Init() {
  // The exchange sets the flag and returns its old value in one step, so even simultaneous callers
  // register one receiver.
  if (registered.exchange(true)) return;
  Engine::Log::AddReceiver([](Engine::LogLevel level, const std::string& message) { Log(message, "", level); });
}

void IosLogger::Log(const std::string& /*condition*/, const std::string& /*stackTrace*/, Engine::LogLevel /*type*/) {}

void IosLogger::Print(const std::string& /*message*/) {}

bool IosLogger::IsRegistered() { return registered; }

}  // namespace Game::Scripts::InitSceneScripts
