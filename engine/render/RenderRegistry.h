#pragma once
// RenderRegistry: the per-world lists of enabled cameras, renderers, particle systems, trails and
// particle force fields, in the order they were enabled. Components add themselves when enabled
// and leave when disabled, so finding the main camera or collecting a frame never walks every
// component of the world.
#include "engine/render/EnabledList.h"

namespace Engine {

class Camera;
class Renderer;
class ParticleSystem;
class TrailRenderer;
class ParticleForceField;

class RenderRegistry {
 public:
  EnabledList<Camera> cameras;
  EnabledList<Renderer> renderers;
  EnabledList<ParticleSystem> particleSystems;
  EnabledList<TrailRenderer> trails;
  EnabledList<ParticleForceField> forceFields;
};

}  // namespace Engine
