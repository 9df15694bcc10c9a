#pragma once
// ParticleSystem: emits, moves and retires small coloured squares (billboards) on the engine's
// clock — game time, or real time with useUnscaledTime — once per frame in OnUpdate.
//
// States: stopped → Play() → playing (emitting) → Stop() or the end of a one-shot duration →
// stopping (no new particles, the live ones run out their lives) → stopped when none is left.
// isPlaying holds while playing or stopping; isEmitting only while playing. Play() while
// stopping resumes emission from the start of the duration. Deactivating the object clears it;
// playOnAwake plays it each time it is enabled.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

// A constant, or a value picked uniformly between two constants for each particle.
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float value) : min(value), max(value) {}  // NOLINT: a plain number reads as a constant
  MinMax(float a, float b) : min(a), max(b) {}
  float Pick(std::mt19937& rng) const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle of the duration
  int count = 10;
  int cycles = 1;  // how many times it fires, repeatInterval apart (0 = every interval, without end)
  float repeatInterval = 0.01f;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Sphere, Hemisphere, Cone };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleState {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor = Color::White();
};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    MinMax startLifetime = 5;
    MinMax startSpeed = 5;
    MinMax startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;  // × the world's gravity
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  } main;
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
  } emission;
  // Where particles start and which way they fly, in the object's local space: a cone opens
  // along +Z from a disc of the radius; spheres throw outwards from inside the radius.
  struct ShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1;
    float angle = 25;  // degrees, cone only
  } shape;
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::White();
    Color end = Color::White().WithAlpha(0);
  } colorOverLifetime;
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1;
    float end = 0;
  } sizeOverLifetime;
  // Speed above the limit loses `dampen` of its excess each frame.
  struct LimitVelocityOverLifetimeModule {
    bool enabled = false;
    float limit = 1;
    float dampen = 1;
  } limitVelocityOverLifetime;
  // Pulls from the enabled ParticleForceFields of the world.
  struct ExternalForcesModule {
    bool enabled = false;
    float multiplier = 1;
  } externalForces;
  std::uint32_t randomSeed = 1;  // the same seed replays the same particles

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits count particles at once, playing or not.
  void Emit(int count);
  // Advances the simulation by seconds (what OnUpdate does with the frame's time).
  void Simulate(float seconds);

  bool isPlaying() const { return state != State::Stopped; }
  bool isEmitting() const { return state == State::Playing; }
  bool isStopped() const { return state == State::Stopped; }
  int particleCount() const { return static_cast<int>(particles.size()); }
  float time() const { return playTime; }  // seconds into the current cycle
  const std::vector<ParticleState>& Particles() const { return particles; }

  // World-space particles for the render snapshot.
  void CollectParticles(std::vector<Particle>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  EnabledList<ParticleSystem>::Slot registrySlot;  // its place in the world's RenderRegistry
  enum class State { Stopped, Playing, Stopping };
  void EmitOne();
  void Emission(float from, float to);
  void Move(float seconds);
  Vector3 ForceAt(Vector3 worldPosition) const;
  std::vector<ParticleSystem*> Targets(bool withChildren);

  State state = State::Stopped;
  std::vector<ParticleState> particles;
  std::mt19937 rng;
  bool seeded = false;
  float playTime = 0;  // time since the current cycle began, after the start delay
  float delayLeft = 0;
  float rateCarry = 0;  // fractional particles owed by the rate
};

// A point that pulls particles of systems with external forces on: strength `gravity` (units per
// second², towards the field's position; negative pushes away) within `endRange` of it.
class ParticleForceField : public Component {
 public:
  float gravity = 5;
  float endRange = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<ParticleForceField>::Slot registrySlot;  // its place in the world's RenderRegistry
};

}  // namespace Engine
