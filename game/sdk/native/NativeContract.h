#pragma once
// The names both sides of the native bridge agree on: native classes, their static methods and
// the reply operations. The game calls through Engine::NativeBridge with plain arguments (string,
// bool, int, 64-bit int, float; the current activity as CurrentActivity()); the native side
// answers by message to a live object by name, delivered on the main thread in a later frame.
// platform/native/ registers desktop stand-ins under exactly these names.
namespace Kestrova::NativeContract {

// The running activity, passed where a native method takes it.
inline constexpr const char* CurrentActivity = "com.kestrova.sdk.MainActivity";

// The publisher's native SDK; it replies to the SDK object.
namespace Sdk {
inline constexpr const char* Class = "com.kestrova.sdk.TolvApplication";
inline constexpr const char* Init = "init";  // (activity, token, isDebug, personalized) → bool
inline constexpr const char* LoadInterstitial = "loadInterstitial";          // ()
inline constexpr const char* ShowInterstitial = "showInterstitial";          // (object, method) → later "ad_closed"
inline constexpr const char* IsInterstitialLoaded = "isInterstitialLoaded";  // () → bool
inline constexpr const char* GetUser = "getUser";                            // () → string
inline constexpr const char* LogEvent = "logEvent";                          // (1 to 5 strings)
inline constexpr const char* LoadSeeAlso = "loadSeeAlso";    // (object, method) → later the button's JSON
inline constexpr const char* ClickSeeAlso = "clickSeeAlso";  // ()
inline constexpr const char* MessageHandler = "MessageHandler";
inline constexpr const char* ButtonReceiver = "ButtonReceiver";
inline constexpr const char* AdClosedMessage = "ad_closed";
}  // namespace Sdk

// The consent dialog; it replies to the SDK object.
namespace ConsentDialog {
inline constexpr const char* Class = "com.kestrova.consent.gdpr.ContestDialog";
inline constexpr const char* ShowDialog = "showDialog";
inline constexpr const char* OnPolicyCheckerClosed = "OnPolicyCheckerClosed";
}  // namespace ConsentDialog

// The install-referrer receiver.
namespace InstallReferrer {
inline constexpr const char* Class = "org.kestrova.reffererreceiver.InstallReceiver";
inline constexpr const char* GetReferrer = "getReferrer";  // () → string, "EMPTY_REFERRER" when none
inline constexpr const char* EmptyReferrer = "EMPTY_REFERRER";
}  // namespace InstallReferrer

// The root check, asked through a native object of this class.
namespace RootCheck {
inline constexpr const char* Class = "com.kestrova.library.rootcheck.RootChecker";
inline constexpr const char* IsDeviceRooted = "isDeviceRooted";  // () → bool
}  // namespace RootCheck

// The notification manager: schedules, cancels and clears local notifications.
namespace Notifications {
inline constexpr const char* Class = "com.kestrova.notifications.NotificationManager";
// The activity a tapped notification opens.
inline constexpr const char* MainActivityClass = "com.kestrova.sdk.MainActivity";
// (id, delayMs, title, message, smallIcon, bigIconBase64Png, ticker, sound, vibrate, key, activity)
inline constexpr const char* SendNotification = "SendNotification";
inline constexpr const char* CancelNotification = "CancelNotification";  // (id)
inline constexpr const char* ClearAll = "ClearAll";                      // ()
}  // namespace Notifications

// The launch intent of the current activity, asked through the activity's class.
namespace LaunchIntent {
inline constexpr const char* GetBooleanExtra = "getBooleanExtra";  // (name, default) → bool
inline constexpr const char* GetStringExtra = "getStringExtra";    // (name) → string, "" when absent
inline constexpr const char* FromNotification = "fromNotification";
inline constexpr const char* Key = "key";
inline constexpr const char* NotificationTime = "notificationTime";
}  // namespace LaunchIntent

// What the desktop stand-ins take from the game's content.
namespace DesktopContent {
// The template of the publisher's own interstitial overlay; its button "Close" closes it.
inline constexpr const char* InterstitialTemplate = "KestrovaSdk/Interstitial";
inline constexpr const char* InterstitialCloseButton = "Close";
// The consent dialog: a modal canvas whose buttons "Accept" (personalised ads) and "Decline" (none)
// reply with the age group picked with "AgeUnder16" / "Age16OrOver" (none picked: no age);
// "PolicyLink" opens the privacy policy. Each age button holds a "Mark" shown on the picked group;
// the "AgeNote" text under the age buttons says why Accept waits or why the age is locked.
inline constexpr const char* ConsentDialogTemplate = "KestrovaSdk/ConsentDialog";
inline constexpr const char* ConsentAcceptButton = "Accept";
inline constexpr const char* ConsentDeclineButton = "Decline";
inline constexpr const char* ConsentUnder16Button = "AgeUnder16";
inline constexpr const char* Consent16OrOverButton = "Age16OrOver";
inline constexpr const char* ConsentPolicyButton = "PolicyLink";
inline constexpr const char* ConsentAgeMark = "Mark";
inline constexpr const char* ConsentAgeNote = "AgeNote";
}  // namespace DesktopContent

}  // namespace Kestrova::NativeContract
