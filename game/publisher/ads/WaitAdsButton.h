#pragma once
// Stands in place of a reward button while no rewarded video can be offered: a translated
// "waiting" text with animated dots. StartCheckAds() shows it and checks every half second of game
// time; once a video is available it raises OnAdsLoadedEvent (each subscriber at most once) and
// hides itself.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Text;
}

namespace CoreScripts {

class WaitAdsButton : public Engine::Component {
 public:
  static constexpr float CheckInterval = 0.5f;

  Engine::Event<> OnAdsLoadedEvent;
  float speed = 0.5f;
  std::string waitTextKey;
  bool showPointAnimation = true;
  Engine::Ref<Engine::UI::Text> waitText;

  void StartCheckAds();
  void RefreshTranslation();
  const std::string& WaitTextString() const { return waitTextString; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnAdsLoadedEvent.Clear(); }

 private:
  Engine::Routine CheckAds();
  Engine::Routine AnimatePoints();
  void Show(const std::string& suffix);

  static constexpr std::array<const char*, 3> states = {".", "..", "..."};
  std::string waitTextString;
  Engine::RoutineHandle checkRoutine;
  Engine::RoutineHandle pointsRoutine;
  Engine::SubscriptionId languageHandler = 0;
};

}  // namespace CoreScripts
