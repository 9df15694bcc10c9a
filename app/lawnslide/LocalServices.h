#pragma once
// --local-services: the game talks to a lawnslide-server on this machine instead of the
// configured publisher and analytics servers.

namespace Utilities {
class SettingsStore;
}

namespace App {

// Where lawnslide-server listens by default.
inline constexpr const char* LocalServicesUrl = "http://127.0.0.1:8765";
inline constexpr int LocalServicesPort = 8765;

// Points the publisher's endpoints and the analytics uploads at lawnslide-server on 127.0.0.1:port.
void UseLocalServices(Utilities::SettingsStore& settings, int port = LocalServicesPort);

}  // namespace App
