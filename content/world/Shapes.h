/*
 * Offers one shorthand per primitive kind, each fixing the kind and passing the rest straight to
 * Make.
 */
#pragma once
// Child objects that draw one flat-shaded primitive, for building models in content.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace Content::Shapes {

// The position is local to the parent, while size goes to the renderer and not to the transform's
// scale. Objects later parented to a shape are therefore not stretched by its size.
Engine::ShapeRenderer* Make(Engine::GameObject* parent, const std::string& name, Engine::ShapeKind kind,
                            Engine::Vector3 position, Engine::Vector3 size, Engine::Color color);

inline Engine::ShapeRenderer* Box(Engine::GameObject* parent, const std::string& name, Engine::Vector3 position,
                                  Engine::Vector3 size, Engine::Color color) {
  return Make(parent, name, Engine::ShapeKind::Box, position, size, color);
}
inline Engine::ShapeRenderer* Sphere(Engine::GameObject* parent, const std::string& name, Engine::Vector3 position,
                                     Engine::Vector3 size, Engine::Color color) {
  return Make(parent, name, Engine::ShapeKind::Sphere, position, size, color);
}
inline Engine::ShapeRenderer* Cylinder(Engine::GameObject* parent, const std::string& name, Engine::Vector3 position,
                                       Engine::Vector3 size, Engine::Color color) {
  return Make(parent, name, Engine::ShapeKind::Cylinder, position, size, color);
}

}  // namespace Content::Shapes
