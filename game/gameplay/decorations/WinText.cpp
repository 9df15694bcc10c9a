#include "game/gameplay/decorations/WinText.h"

#include "engine/core/GameObject.h"

namespace UserInterface {

void WinText::OnCreate() {
  // The caption needs its animator: one is added when the object has none.
  Engine::Animator* animator = GetComponent<Engine::Animator>();
  contextAnimator = animator ? animator : gameObject().AddComponent<Engine::Animator>();
}

void WinText::OnStart() { gameObject().SetActive(false); }

void WinText::Play() {
  gameObject().SetActive(true);
  if (contextAnimator) contextAnimator->Play(AnimationState);
}

void WinText::OnCompleteAnim() { gameObject().SetActive(false); }

}  // namespace UserInterface
