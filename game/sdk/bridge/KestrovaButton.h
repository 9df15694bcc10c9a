#pragma once
// A cross-promotion button as the publisher's native SDK describes it: a picture, texts and the
// action that reports the click back to the native side.
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Kestrova {

struct KestrovaButton {
  std::shared_ptr<Engine::Texture2D> Texture;  // null when the picture did not load
  std::string Text;
  std::string Text2;
  std::string CallToActionText;
  std::function<void()> Action;
  std::function<void(Engine::GameObject*)> RegisterIconAsClickable;
  std::function<void(Engine::GameObject*)> RegisterLabelAsClickable;

  // A sprite over the whole picture, pivot at its centre; null without a picture.
  std::shared_ptr<Engine::Sprite> GetSprite() const;
  // Takes the object's 2D box collider away, if it has one.
  static void UnregisterFromClickable(Engine::GameObject* object);
};

}  // namespace Kestrova
