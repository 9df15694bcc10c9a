#pragma once
// What every endpoint group may need to know about the server it runs in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace LocalServices {

inline constexpr int DefaultServerPort = 8765;

// The system clock as seconds since 1970-01-01 UTC.
std::int64_t SystemSecondsSinceEpoch();

struct ServerConfig {
  std::string host = "127.0.0.1";
  int port = DefaultServerPort;  // 0: any free port
  // Seconds since 1970-01-01 UTC; the system clock unless a test fixes it.
  std::function<std::int64_t()> now = SystemSecondsSinceEpoch;
  // The key currency requests must carry (the game's own setting, never logged).
  std::string currencyAccessKey;
  // The key analytics uploads must carry (never logged).
  std::string analyticsApiKey;
  // Slow or greedy clients (GuardedServer.h): connections one client address may hold, and the
  // seconds a request may take to arrive and its answer to be taken.
  std::size_t maxConnectionsPerClient = 8;
  double readDeadlineSeconds = 10;
  double writeDeadlineSeconds = 10;
};

}  // namespace LocalServices
