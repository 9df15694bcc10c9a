/*
 * Makes a sprite from a button's picture and removes the click collider from an object.
 */
#include "game/sdk/bridge/KestrovaButton.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Kestrova {

std::shared_ptr<Engine::Sprite> KestrovaButton::GetSprite() const {
  if (!Texture) return nullptr;
  // The rectangle is in texture pixels, so a 128 by 64 picture gives {0, 0, 128, 64}; the pivot is
  // a fraction of it.
  Engine::Rect whole{0, 0, static_cast<float>(Texture->width()), static_cast<float>(Texture->height())};
  return Engine::Sprite::Create(std::shared_ptr<const Engine::Texture2D>(Texture), whole, {0.5f, 0.5f});
}

void KestrovaButton::UnregisterFromClickable(Engine::GameObject* object) {
  if (!Engine::IsLive(object)) return;
  if (auto* collider = object->GetComponent<Engine::BoxCollider2D>()) Engine::Destroy(collider);
}

}  // namespace Kestrova
