/*
 * Drives particle systems through Play, Stop, Clear and steps of game time, and checks how many
 * particles live, where they are and what state the system reports. MakeBurst builds the common
 * starting point, and the tests adjust its settings from there. The burst at time zero is emitted
 * inside Play itself, so counts can be read without a step; ageing, rate emission and forces need
 * the world to be stepped. Each test makes its TestWorld before building a system.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// A system that is not playing yet, with a burst of 5 at the start and no rate.
ParticleSystem* MakeBurst(float lifetime = 1, bool loop = false) {
  // Holds back enabling until the return, so playOnAwake is already false when the system wakes.
  BuildScope scope;
  auto* go = GameObject::Create("fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = loop;
  // Longer than the default lifetime of 1, so a one-shot system still runs for a while with no
  // particles left.
  ps->main.duration = 2;
  ps->main.startLifetime = lifetime;
  ps->main.startSpeed = 0;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0, 5}};
  return ps;
}

TEST(ParticleSystemTest, BurstParticlesDieAfterTheirLifetimeAndTheSystemStops) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(1);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  t.Step(27, 1.0 / 30);  // 0.9 s
  EXPECT_EQ(ps->particleCount(), 5);
  t.Step(4, 1.0 / 30);  // 1.03 s
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());  // the one-shot duration (2 s) has not ended
  // 1.03 + 1.1 = 2.13 s, which is past the duration.
  t.StepSeconds(1.1);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemTest, RateEmitsPerSecondOfGameTimeAndStopsWithTimeScaleZero) {
  Testing::TestWorld t;
  // A lifetime of 10 s keeps particles from dying during the test, so the count equals the number
  // emitted.
  ParticleSystem* ps = MakeBurst(10, true);
  ps->emission.bursts.clear();
  ps->emission.rateOverTime = 20;
  ps->Play();
  t.StepSeconds(0.5, 0.05);
  int emitted = ps->particleCount();
  // 20 per second × 0.5 s = 10, with one either way allowed.
  EXPECT_NEAR(emitted, 10, 1);
  Time::SetTimeScale(0);
  t.StepSeconds(0.5, 0.05);
  EXPECT_EQ(ps->particleCount(), emitted);
}

TEST(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(1, true);
  ps->Play();
  ps->Stop();
  // Living particles keep the system playing after emission has ended.
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 5);
  t.StepSeconds(1.2);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  // Restart as the piece does: clear, stop, play.
  ps->Play();
  ps->Clear();
  ps->Stop();
  // Clear has left nothing alive, so this Stop ends the system at once, unlike the one above. The
  // next Play fires the burst again.
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemTest, LoopingBurstFiresEveryCycle) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(10, true);
  ps->Play();
  t.StepSeconds(2.05, 0.05);  // into the second cycle
  // Five from time 0 and five from 2 s; the first five are still alive, as they last 10 s.
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST(ParticleSystemTest, GravityPullsDownAndSnapshotIsInWorldSpace) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(5);
  ps->main.gravityModifier = 1;
  ps->shape.radius = 0;
  ps->transform().SetPosition({10, 0, 0});
  ps->transform().SetEulerAngles({0, 0, 90});  // gravity stays world-down in local simulation
  ps->Play();
  t.StepSeconds(1, 0.05);
  std::vector<Particle> out;
  ps->CollectParticles(out);
  ASSERT_EQ(out.size(), 5u);
  for (const Particle& p : out) {
    // Velocity is updated before position, so step n moves n × 9.81 × 0.05², and 1 + 2 + ... + 20
    // = 210. That is about 5.15 down, not the 4.905 of the exact formula.
    EXPECT_NEAR(p.position.y, -9.81f * 0.05f * 0.05f * 210, 1e-3);  // 20 semi-implicit steps
    // A pull turned along with the system would have moved x instead.
    EXPECT_NEAR(p.position.x, 10, 1e-4);
  }
}

TEST(ParticleSystemTest, ExternalForcesPullTowardsAFieldOnlyWhenOn) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(5);
  ps->shape.radius = 0;
  auto* magnet = GameObject::Create("magnet")->AddComponent<ParticleForceField>();
  magnet->transform().SetPosition({0, 5, 0});
  magnet->gravity = 10;
  ps->Play();
  t.StepSeconds(0.5, 0.05);
  // The field has been there all along, but has no effect while externalForces is off.
  EXPECT_NEAR(ps->Particles()[0].position.y, 0, 1e-4);
  ps->externalForces.enabled = true;
  t.StepSeconds(0.5, 0.05);
  EXPECT_GT(ps->Particles()[0].position.y, 0.5f);
}

TEST(ParticleSystemTest, LimitVelocityDampsSpeedAboveTheLimit) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(5);
  ps->main.startSpeed = 10;
  ps->limitVelocityOverLifetime.enabled = true;
  ps->limitVelocityOverLifetime.limit = 2;
  // Full damping takes away all the excess speed in one step: 10 becomes 2.
  ps->limitVelocityOverLifetime.dampen = 1;
  ps->Play();
  t.Step();
  for (const ParticleState& p : ps->Particles()) EXPECT_NEAR(p.velocity.Magnitude(), 2, 1e-3);
}

TEST(ParticleSystemTest, PlayOnAwakeAndDeactivationClears) {
  Testing::TestWorld t;
  ParticleSystem* ps = MakeBurst(5);
  ps->main.playOnAwake = true;
  // The system was built with playOnAwake off, so switching its object off and on is what lets the
  // new setting take effect.
  ps->gameObject().SetActive(false);
  ps->gameObject().SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  ps->gameObject().SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystemTest, SameSeedReplaysTheSameParticles) {
  Testing::TestWorld t;
  ParticleSystem* a = MakeBurst(5);
  ParticleSystem* b = MakeBurst(5);
  // Speeds are drawn from 1 to 3, so equal positions show that both systems draw the same
  // sequence; the test sets no seed on either.
  a->main.startSpeed = b->main.startSpeed = MinMax(1, 3);
  a->Play();
  b->Play();
  t.Step(3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(a->Particles()[static_cast<std::size_t>(i)].position,
              b->Particles()[static_cast<std::size_t>(i)].position);
}

TEST(ParticleSystemTest, PlayWithChildrenSwitchesChildSystemsToo) {
  Testing::TestWorld t;
  ParticleSystem* parent = MakeBurst();
  ParticleSystem* child = MakeBurst();
  child->transform().SetParent(&parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // Passing false limits the stop to the parent. The child keeps its five particles until Clear,
  // called without arguments, reaches it too.
  parent->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isPlaying());
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
}

}  // namespace
