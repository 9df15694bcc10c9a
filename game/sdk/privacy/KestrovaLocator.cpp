#include "game/sdk/privacy/KestrovaLocator.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace Kestrova {

namespace {

struct PrivacyState {
  KestrovaLocator::UserPrivacy userPrivacyData;
};

void Store(const char* key, int value) {
  Engine::PlayerPrefs::SetInt(key, value);
  Engine::PlayerPrefs::Save();
}

}  // namespace

KestrovaLocator::UserPrivacy& KestrovaLocator::userPrivacyData() {
  return Engine::World::Current().Service<PrivacyState>().userPrivacyData;
}

void KestrovaLocator::UserPrivacy::SetCanShowPersonalizedAds(bool value) {
  canShowPersonalizedAds = value;
  Store(CanShowPersonalizedAdsKey, value ? 1 : 0);
}

void KestrovaLocator::UserPrivacy::SetEuUser(bool value) {
  isEuUser = value;
  Store(IsEuUserKey, value ? 1 : 0);
}

void KestrovaLocator::UserPrivacy::SetUserAge(int value) {
  userAge = value;
  Store(UserAgeKey, value);
}

void KestrovaLocator::UserPrivacy::GetSaveUserData() {
  canShowPersonalizedAds = Engine::PlayerPrefs::GetInt(CanShowPersonalizedAdsKey, 0) == 1;
  isEuUser = Engine::PlayerPrefs::GetInt(IsEuUserKey, 1) == 1;
  userAge = Engine::PlayerPrefs::GetInt(UserAgeKey, UnknownAge);
}

}  // namespace Kestrova
