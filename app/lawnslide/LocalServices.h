#pragma once
// Where the game's web services are when they are not the configured publisher and analytics
// servers: --local-services (a lawnslide-server on this machine), and in the browser the page's
// own server (lawnslide-server also serves the browser build), so no request goes to a host the
// page cannot reach. And how many requests may be under way at once.
#include <string>

namespace Engine {
class World;
}
namespace Utilities {
class SettingsStore;
}

namespace App {

// Where lawnslide-server listens by default.
inline constexpr const char* LocalServicesUrl = "http://127.0.0.1:8765";
inline constexpr int LocalServicesPort = 8765;

// Points the publisher's endpoints and the analytics uploads at lawnslide-server on 127.0.0.1:port.
void UseLocalServices(Utilities::SettingsStore& settings, int port = LocalServicesPort);
// Points every one of those addresses that no setting names at origin (the page's
// "http://host:port"); an empty origin changes nothing.
void UsePageServices(Utilities::SettingsStore& settings, const std::string& origin);

// How many web transfers run at once, in all and to one host: the settings "web_transfers" (8)
// and "web_transfers_per_host" (4); further requests wait their turn.
inline constexpr const char* WebTransfersSetting = "web_transfers";
inline constexpr const char* WebTransfersPerHostSetting = "web_transfers_per_host";
void BoundWebTransfers(Engine::World& world);

}  // namespace App
