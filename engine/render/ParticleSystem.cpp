/*
 * Runs the particle simulation. OnUpdate hands the frame's time to Simulate, which first moves and
 * retires the live particles, then has Emission turn the elapsed part of the cycle into births
 * through Emit and EmitOne, so a newborn is not moved until the next step. Positions and
 * velocities stay in the simulation space: Move brings forces into it and CollectParticles takes
 * results out to world space. Enabled systems and force fields sit in the world's RenderRegistry,
 * where ForceAt finds the fields.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/math/TransformMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

// Equal bounds return without drawing from rng, so a constant does not advance the random
// sequence. Swapped bounds are put in order because the distribution requires low <= high.
float MinMax::Pick(std::mt19937& rng) const {
  if (min == max) return min;
  return std::uniform_real_distribution<float>(std::min(min, max), std::max(min, max))(rng);
}

namespace {

float Uniform(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

// Even over the sphere: heights drawn evenly in -1..1 cut bands of equal area, and r is the
// circle's radius at that height (z 0.6 gives r 0.8). The max keeps rounding from giving sqrt a
// negative.
Vector3 RandomDirection(std::mt19937& rng) {
  float z = Uniform(rng, -1, 1), a = Uniform(rng, 0, 2 * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    // A playing system keeps its cycle; a stopping one goes on and starts a new cycle beside its
    // live particles.
    if (system->state == State::Playing) continue;
    if (!system->seeded) {
      system->rng.seed(system->randomSeed);
      system->seeded = true;
    }
    system->state = State::Playing;
    system->playTime = 0;
    system->rateCarry = 0;
    system->delayLeft = std::max(0.0f, system->main.startDelay);
    if (system->delayLeft == 0) system->Emission(-1, 0);  // bursts at time 0 fire at once
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->particles.clear();
    if (system->state == State::Playing) system->state = State::Stopping;
    // Comes after the state change, so a system with no live particles ends now instead of at the
    // next Simulate.
    if (system->particles.empty()) system->state = State::Stopped;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    system->particles.clear();
    // A playing system stays playing and goes on emitting.
    if (system->state == State::Stopping) system->state = State::Stopped;
  }
}

void ParticleSystem::Emit(int count) {
  if (!seeded) {
    rng.seed(randomSeed);
    seeded = true;
  }
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the birth is dropped, not postponed, and no random number is drawn for it.
  if (static_cast<int>(particles.size()) >= std::max(0, main.maxParticles)) return;
  Vector3 position, direction{0, 0, 1};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleShapeType::Sphere:
      case ParticleShapeType::Hemisphere: {
        direction = RandomDirection(rng);
        if (shape.shapeType == ParticleShapeType::Hemisphere) direction.z = std::fabs(direction.z);
        // Volume grows with the cube of the radius, so the cube root spreads starts evenly: a draw
        // of 0.125 lands at half the radius, which encloses an eighth of the volume.
        position = direction * (shape.radius * std::cbrt(Uniform(rng, 0, 1)));
        break;
      }
      case ParticleShapeType::Cone: {
        float a = Uniform(rng, 0, 2 * Mathf::PI), r = shape.radius * std::sqrt(Uniform(rng, 0, 1));
        position = {r * std::cos(a), r * std::sin(a), 0};
        // The clamp stays below 90 degrees, where the tangent grows without bound.
        float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        // The lean grows from none at the centre to the full angle at the rim: at 45 degrees, a
        // start halfway out leans by about 27. With no radius the share is random, so a point
        // source still fans out.
        float edge = shape.radius > 0 ? r / shape.radius : Uniform(rng, 0, 1);
        direction = Vector3{std::cos(a) * spread * edge, std::sin(a) * spread * edge, 1}.Normalized();
        break;
      }
    }
  }
  ParticleState p;
  p.velocity = direction * main.startSpeed.Pick(rng);
  p.position = position;
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    // World particles are placed once at birth and do not follow the object afterwards. Velocity
    // is only rotated, so the object's scale leaves the speed alone.
    Matrix4 world = LocalToWorldMatrix(transform());
    p.position = Mat4::MultiplyPoint3x4(world, position);
    p.velocity = transform().rotation() * p.velocity;
  }
  // The floor keeps the age / lifetime division in CollectParticles away from zero.
  p.lifetime = std::max(1e-4f, main.startLifetime.Pick(rng));
  p.startSize = main.startSize.Pick(rng);
  p.startColor = main.startColor;
  particles.push_back(p);
}

// Emits what the rate and the bursts owe for the part of the cycle between from and to.
void ParticleSystem::Emission(float from, float to) {
  if (!emission.enabled) return;
  // A negative from marks the instant a cycle starts: no rate particles are owed, but a burst at
  // time 0 passes the at > from test.
  if (from >= 0) {
    // The fraction is carried so that short frames still add up: at rate 10, two steps of 0.16 s
    // give 1.6 (emit 1, keep 0.6), then 2.2 (emit 2, keep 0.2).
    rateCarry += std::max(0.0f, emission.rateOverTime) * (to - from);
    int owed = static_cast<int>(std::floor(rateCarry));
    rateCarry -= static_cast<float>(owed);
    Emit(owed);
  }
  for (const ParticleBurst& burst : emission.bursts) {
    int fires = 0;
    // The window excludes from and includes to, so a burst on the border of two steps fires once.
    // With time 0.5, interval 0.25 and 3 cycles, the window 0.5 to 1 counts 0.75 and 1. The
    // interval's floor makes an endless burst reach the break.
    for (int cycle = 0; burst.cycles == 0 || cycle < burst.cycles; ++cycle) {
      float at = burst.time + static_cast<float>(cycle) * std::max(burst.repeatInterval, 1e-3f);
      if (at > to || at >= main.duration) break;
      if (at > from) ++fires;
    }
    Emit(fires * burst.count);
  }
}

Vector3 ParticleSystem::ForceAt(Vector3 worldPosition) const {
  Vector3 total;
  for (ParticleForceField* field : gameObject().world().Service<RenderRegistry>().forceFields) {
    Vector3 towards = field->transform().position() - worldPosition;
    float distance = towards.Magnitude();
    // Too close to the field the direction is undefined and the division below would fail. Within
    // range the pull has the same strength at any distance.
    if (distance > field->endRange || distance < 1e-5f) continue;
    total += towards / distance * field->gravity;
  }
  return total * externalForces.multiplier;
}

void ParticleSystem::Move(float seconds) {
  bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  Matrix4 world = local ? LocalToWorldMatrix(transform()) : Mat4::Identity();
  Matrix4 toLocal = local ? Mat4::Inverse(world) : Mat4::Identity();
  Vector3 gravity = Physics::gravity() * main.gravityModifier;
  // Gravity is a world vector; the inverse makes particles of a turned object still fall the
  // world's way.
  if (local) gravity = Mat4::MultiplyVector(toLocal, gravity);
  for (ParticleState& p : particles) {
    p.age += seconds;
    Vector3 acceleration = gravity;
    if (externalForces.enabled) {
      Vector3 force = ForceAt(local ? Mat4::MultiplyPoint3x4(world, p.position) : p.position);
      acceleration += local ? Mat4::MultiplyVector(toLocal, force) : force;
    }
    p.velocity += acceleration * seconds;
    if (limitVelocityOverLifetime.enabled) {
      float speed = p.velocity.Magnitude(), limit = std::max(0.0f, limitVelocityOverLifetime.limit);
      // Speed 10 with limit 4 and dampen 0.5 becomes 7. The division is sound because speed
      // exceeds a limit of at least 0.
      if (speed > limit)
        p.velocity = p.velocity / speed * (speed - (speed - limit) * Mathf::Clamp01(limitVelocityOverLifetime.dampen));
    }
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles, [](const ParticleState& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0 || state == State::Stopped) return;
  Move(seconds);
  if (state == State::Playing) {
    float left = seconds;
    if (delayLeft > 0) {
      // Time beyond the delay goes to the cycle: 0.3 s of delay in a 0.5 s step leaves 0.2 s of
      // emission.
      float wait = std::min(delayLeft, left);
      delayLeft -= wait;
      left -= wait;
      if (delayLeft == 0) Emission(-1, 0);
    }
    while (left > 0 && state == State::Playing) {
      // A step stops at the cycle's end, so a long frame is split: at 4.9 of 5 with 0.3 left, it
      // emits for 0.1, wraps, then emits for 0.2. The minimum duration keeps left shrinking.
      float step = std::min(left, std::max(main.duration, 1e-3f) - playTime);
      Emission(playTime, playTime + step);
      playTime += step;
      left -= step;
      if (playTime < main.duration) break;
      if (main.loop) {
        playTime = 0;
        Emission(-1, 0);
      } else {
        state = State::Stopping;
      }
    }
  }
  if (state == State::Stopping && particles.empty()) state = State::Stopped;
}

void ParticleSystem::OnUpdate() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::OnEnable() {
  gameObject().world().Service<RenderRegistry>().particleSystems.Add(this, registrySlot);
  // Only this system: children start by their own playOnAwake.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  gameObject().world().Service<RenderRegistry>().particleSystems.Remove(registrySlot);
  particles.clear();
  // Without this reset, Play at the next enable would find the system playing and skip it.
  state = State::Stopped;
}

void ParticleSystem::CollectParticles(std::vector<Particle>& out) const {
  bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  Matrix4 world = local ? LocalToWorldMatrix(transform()) : Mat4::Identity();
  for (const ParticleState& p : particles) {
    float t = p.age / p.lifetime;
    Particle item;
    item.position = local ? Mat4::MultiplyPoint3x4(world, p.position) : p.position;
    // The curve multiplies the birth size: 2 with a curve from 1 to 0 is 1.5 a quarter of the way
    // through life.
    item.size =
        p.startSize * (sizeOverLifetime.enabled ? Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) : 1.0f);
    item.color = colorOverLifetime.enabled
                     ? p.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t)
                     : p.startColor;
    out.push_back(item);
  }
}

void ParticleForceField::OnEnable() {
  gameObject().world().Service<RenderRegistry>().forceFields.Add(this, registrySlot);
}
void ParticleForceField::OnDisable() {
  gameObject().world().Service<RenderRegistry>().forceFields.Remove(registrySlot);
}

}  // namespace Engine
