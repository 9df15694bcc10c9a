/*
 * Each frame the update polls the game controller, brings the hint and the progress line up to
 * date, and then moves the hand if the hint is showing. The controller sends nothing here, so a
 * new level is noticed by comparing its index with the last one seen. A change of language only
 * sets a flag, which the next playable frame acts on.
 */
#include "game/extras/PlayHints.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/gameplay/PlayerObject.h"
#include "game/localisation/Localizator.h"

namespace MainScripts {
using Kestrova::Localizator;

// With levelsWithHints at 2, index 0 gives a swipe hint worded for touch or keys, index 1 gives
// "hint_mow", and -1 or 2 gives null.
const char* PlayHints::HintKeyFor(std::int64_t levelIndex) const {
  if (levelIndex < 0 || levelIndex >= levelsWithHints) return nullptr;
  if (levelIndex > 0) return "hint_mow";
  return Engine::Input::Current().TouchFirst() ? "hint_swipe" : "hint_swipe_keys";
}

void PlayHints::OnCreate() {
  Engine::Ref<PlayHints> self(this);
  languageListener = Localizator::OnLanguageChanged().Add([self] {
    if (self) self->textsStale = true;  // write both again in the new language
  });
}

void PlayHints::OnDestroy() { Localizator::OnLanguageChanged().Remove(languageListener); }

void PlayHints::OnUpdate() {
  Refresh();
  if (HintShown()) AnimateHand();
}

void PlayHints::Refresh() {
  GameLogic::GameController* controller = game.Get();
  bool playing = controller && !controller->ShowsError() && controller->AmountCellsToWin() > 0;
  if (progressText) progressText->SetEnabled(playing);
  if (!playing) {
    if (hint) hint->SetActive(false);
    return;
  }
  std::int64_t level = controller->LevelIndexShown();
  if (level != levelSeen) {
    levelSeen = level;
    swipedOnLevel = false;
    textsStale = true;
  }
  const char* key = HintKeyFor(level);
  if (textsStale) {
    textsStale = false;
    // The count is never below 0, so -1 forces the progress line to be written again below, even
    // for an unchanged count.
    grassLeftShown = -1;
    if (hintText && key) hintText->text = Localizator::Translate(key);
  }
  PlayerScripts::PlayerObject* player = controller->Player();
  if (player && player->IsMoving()) swipedOnLevel = true;  // the first run started: the player has got it
  bool wanted = key != nullptr && !swipedOnLevel;
  if (hint && hint->activeSelf() != wanted) hint->SetActive(wanted);
  int grassLeft = std::max(0, controller->AmountCellsToWin() - controller->AmountResources());
  if (progressText && grassLeft != grassLeftShown) {
    grassLeftShown = grassLeft;
    progressText->text = Localizator::Translate("grass_left") + ": " + std::to_string(grassLeft);
  }
}

// The hand sweeps right, then fades back to its start, once every 1.6 s of real time.
void PlayHints::AnimateHand() {
  if (!hand) return;
  // Taken once, before the first move, as later positions already include the sweep.
  if (!handHome) handHome = hand->anchoredPosition.x;
  double phase = std::fmod(Engine::Time::realtimeSinceStartup(), 1.6) / 1.6;
  float sweep = static_cast<float>(phase < 0.7 ? phase / 0.7 : 1.0 - (phase - 0.7) / 0.3);
  // Smoothstep eases both ends of a path from 120 left of home to 120 right: phase 0.35 gives
  // sweep 0.5, which is exactly home.
  hand->anchoredPosition.x = *handHome - 120 + 240 * sweep * sweep * (3 - 2 * sweep);
}

}  // namespace MainScripts
