#include "game/publisher/HouseAdTexts.h"

#include "game/localisation/Localizator.h"

namespace Kestrova::HouseAds {

namespace {

// Without the translation table (a key comes back as itself) the English text still reads right.
std::string TranslateOr(const char* key, const char* english) {
  std::string text = Localizator::Translate(key);
  return text.empty() || text == key ? english : text;
}

}  // namespace

std::string RewardCountdownText(int secondsLeft) {
  // The number's place differs between languages: the translation marks it with {0}.
  std::string text = TranslateOr("ad_reward_in", "Reward in {0}");
  std::string number = std::to_string(secondsLeft);
  if (std::size_t at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, number);
  return text + " " + number;
}

std::string RewardEarnedText() { return TranslateOr("ad_reward_earned", "Reward earned!"); }

}  // namespace Kestrova::HouseAds
