/*
 * Plays one clip at a time on a component's object. Play picks a clip and Start hands it to the
 * ClipPlayer; AnimationService then calls Tick until Advance returns false or Stop clears the
 * playing flag. OnEnable and OnDisable register and unregister with that service.
 */
#include "engine/render/Animation.h"

#include "engine/core/World.h"
#include "engine/render/AnimationService.h"

namespace Engine {

bool Animation::Start(std::shared_ptr<const AnimationClip> chosen) {
  if (!chosen) return false;
  current = chosen;
  player.Start(std::move(chosen));
  playing = true;
  return true;
}

bool Animation::Play() { return Start(clip); }

bool Animation::Play(const std::string& clipName) {
  if (clip && clip->GetName() == clipName) return Start(clip);
  for (const auto& candidate : clips)
    if (candidate && candidate->GetName() == clipName) return Start(candidate);
  return false;
}

void Animation::Stop() { playing = false; }

// Works after Stop too, since current is kept: the first pose is written at once, but the playing
// flag stays as it was.
void Animation::Rewind() {
  if (!current) return;
  player.Start(current);
  current->Sample(gameObject(), 0);
}

bool Animation::IsPlaying(const std::string& clipName) const {
  return playing && player.Clip() && player.Clip()->GetName() == clipName;
}

void Animation::Tick(float seconds) {
  if (!playing) return;
  if (!player.Advance(gameObject(), seconds)) playing = false;
}

void Animation::OnEnable() {
  gameObject().world().Service<AnimationService>().Add(this);
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  gameObject().world().Service<AnimationService>().Remove(this);
  playing = false;
}

}  // namespace Engine
