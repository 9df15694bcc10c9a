#pragma once
// RenderRegistry: the per-world lists of enabled cameras, renderers, particle systems, trails and
// particle force fields, in the order they were enabled. Components add themselves when enabled
// and leave when disabled, so finding the main camera or collecting a frame never walks every
// component of the world.
#include <algorithm>
#include <vector>

namespace Engine {

class Camera;
class Renderer;
class ParticleSystem;
class TrailRenderer;
class ParticleForceField;

class RenderRegistry {
 public:
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<TrailRenderer*> trails;
  std::vector<ParticleForceField*> forceFields;

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
};

}  // namespace Engine
