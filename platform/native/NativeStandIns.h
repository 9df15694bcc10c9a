#pragma once
// The desktop stand-ins of the phone's native classes, registered on the world's native bridge
// under the names the game calls (game/sdk/native/NativeContract.h):
//   com.kestrova.sdk.TolvApplication                 the publisher's SDK (PublisherSdkStandIn)
//   org.kestrova.reffererreceiver.InstallReceiver     getReferrer(): the setting "install_referrer";
//                                                     empty (the default) is an organic install
//   com.kestrova.library.rootcheck.RootChecker        isDeviceRooted(): whether the game runs as root
//   the ad-mediation service                         Mediation::MediationStandIn (house ads)
//   com.kestrova.consent.gdpr.ContestDialog           the consent dialog (ConsentDialogStandIn)
//   com.kestrova.notifications.NotificationManager   local notifications (NotificationManagerStandIn)
//   com.kestrova.sdk.MainActivity                    its launch intent's extras (the same stand-in)
namespace Engine {
class World;
}

namespace Platform {

inline constexpr const char* InstallReferrerSetting = "install_referrer";
// What the store reports for an install that no campaign led to.
inline constexpr const char* OrganicReferrer = "utm_source=google-play&utm_medium=organic";

void InstallNativeStandIns(Engine::World& world);

}  // namespace Platform
