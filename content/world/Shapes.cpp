/*
 * Creates a child object, places it in its parent's space and gives it a shape renderer.
 */
#include "content/world/Shapes.h"

#include "engine/core/Transform.h"

namespace Content::Shapes {

Engine::ShapeRenderer* Make(Engine::GameObject* parent, const std::string& name, Engine::ShapeKind kind,
                            Engine::Vector3 position, Engine::Vector3 size, Engine::Color color) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  auto* renderer = go->AddComponent<Engine::ShapeRenderer>();
  renderer->shape = kind;
  renderer->size = size;
  renderer->color = color;
  // The renderer is returned so that a caller can go on adjusting it or reach its object.
  return renderer;
}

}  // namespace Content::Shapes
