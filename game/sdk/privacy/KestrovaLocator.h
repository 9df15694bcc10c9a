#pragma once
// KestrovaLocator: where callers find the SDK's shared state. This part holds the player's privacy
// choices, set by the consent step and read by the ad networks:
//
//   auto& privacy = Kestrova::KestrovaLocator::userPrivacyData();
//   privacy.GetSaveUserData();                 // at start-up
//   privacy.SetCanShowPersonalizedAds(true);   // stored at once
//
// Each choice lives in the plain preferences store and is written to disk as soon as it changes,
// so a crash right after the consent step does not ask the player again. Per world.
#include <string>

namespace Kestrova {

class IKestrova;

class KestrovaLocator {
 public:
  struct UserPrivacy {
    static constexpr const char* CanShowPersonalizedAdsKey = "CanShowPersonalizedAds";
    static constexpr const char* IsEuUserKey = "isEuUser";
    static constexpr const char* UserAgeKey = "userAge";
    static constexpr int UnknownAge = -1;
    // The youngest age that may consent to personalised ads and analytics.
    static constexpr int AgeOfConsent = 16;

    // Until loaded: the values of a player who has not been asked yet.
    bool canShowPersonalizedAds = false;
    bool isEuUser = true;
    int userAge = UnknownAge;
    static constexpr bool isKid = false;

    // What every ad and analytics network is told: the player's consent, and only from a player
    // old enough to give it. An unknown age (stored as 14 once start-up is over) never is.
    bool AllowsPersonalized() const { return canShowPersonalizedAds && userAge >= AgeOfConsent; }

    void SetCanShowPersonalizedAds(bool value);
    void SetEuUser(bool value);
    void SetUserAge(int value);
    // Loads all three (not stored: false, true, -1).
    void GetSaveUserData();
  };

  static UserPrivacy& userPrivacyData();
  // The SDK facade: the live one, else a new "KestrovaPlugin" object (bridge and facade, no
  // analytics manager), which starts up as the scene's would.
  static IKestrova* getPlugin();
  // The live facade, or null: never makes one (for callers that only offer what it can do).
  static IKestrova* livePlugin();
};

}  // namespace Kestrova
