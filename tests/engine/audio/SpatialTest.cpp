/*
 * Checks how a voice's placement and the listener's pose become a gain and a pan, and how a pan
 * becomes left and right gains. The first tests call these functions directly with plain values.
 * The last one runs a world to see that the audio system takes the pose from the main camera and
 * hands it to the backend on a frame step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/Spatial.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {
using Engine::ListenerPose;
using Engine::Vector3;
using Engine::VoiceParams;

VoiceParams Placed(Vector3 at, float blend = 1, float minDistance = 2, float maxDistance = 20) {
  VoiceParams p;
  p.spatialBlend = blend;
  p.position = at;
  p.minDistance = minDistance;
  p.maxDistance = maxDistance;
  return p;
}

TEST(SpatialTest, GainFallsWithDistanceBetweenTheNearAndFarLimits) {
  ListenerPose ear{{0, 0, 0}, {1, 0, 0}};
  EXPECT_FLOAT_EQ(Spatialize(Placed({0, 0, 1}), ear).gain, 1.0f);
  // Between the limits the gain is near limit over distance: 2 / 8 = 0.25. Nearer than 2 it stays
  // 1, and beyond 20 it stays 2 / 20 = 0.1.
  EXPECT_FLOAT_EQ(Spatialize(Placed({0, 0, 8}), ear).gain, 0.25f);
  EXPECT_FLOAT_EQ(Spatialize(Placed({0, 0, 400}), ear).gain, 0.1f);  // held at the far limit
  // The blend mixes the flat and the placed gain: 0.5 * 1 + 0.5 * 0.25 = 0.625.
  EXPECT_FLOAT_EQ(Spatialize(Placed({0, 0, 8}, 0.5f), ear).gain, 0.625f);
}

TEST(SpatialTest, PanFollowsTheListenersRightAxisAndUnplacedSoundsStayCentred) {
  // The ear is ten units above the sounds, so x = 5 gives a sideways share of 5 / sqrt(125), about
  // 0.45, and a sound straight below is centred.
  ListenerPose ear{{0, 10, 0}, {1, 0, 0}};
  EXPECT_GT(Spatialize(Placed({5, 0, 0}), ear).pan, 0.3f);
  EXPECT_LT(Spatialize(Placed({-5, 0, 0}), ear).pan, -0.3f);
  EXPECT_NEAR(Spatialize(Placed({0, 0, 0}), ear).pan, 0.0f, 1e-6);
  // Turned round, left and right swap.
  EXPECT_LT(Spatialize(Placed({5, 0, 0}), ListenerPose{{0, 10, 0}, {-1, 0, 0}}).pan, -0.3f);
  Engine::SpatialMix flat = Spatialize(Placed({50, 0, 0}, 0), ear);
  EXPECT_EQ(flat.gain, 1.0f);
  EXPECT_EQ(flat.pan, 0.0f);
  // Without a listener even a fully placed sound plays whole and centred.
  Engine::SpatialMix deaf = Spatialize(Placed({50, 0, 0}), std::nullopt);
  EXPECT_EQ(deaf.gain, 1.0f);
  EXPECT_EQ(deaf.pan, 0.0f);
}

TEST(SpatialTest, PanGainsKeepTheCentreWholeAndSilenceTheFarSideAtTheEdge) {
  EXPECT_FLOAT_EQ(Engine::PanGains(0).left, 1.0f);
  EXPECT_FLOAT_EQ(Engine::PanGains(0).right, 1.0f);
  EXPECT_NEAR(Engine::PanGains(1).left, 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(Engine::PanGains(1).right, 1.0f);
  // Only the side away from the sound fades; the near side keeps its full gain.
  Engine::StereoGains half = Engine::PanGains(-0.5f);
  EXPECT_FLOAT_EQ(half.left, 1.0f);
  EXPECT_GT(half.right, 0.3f);
  EXPECT_LT(half.right, 1.0f);
}

TEST(SpatialTest, TheAudioSystemHearsFromTheMainCameraEachFrame) {
  Testing::TestWorld t;
  auto& backend = static_cast<Engine::NullAudioBackend&>(t.world().Service<Engine::AudioSystem>().Backend());
  t.Step();
  EXPECT_FALSE(backend.Listener());
  Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
  cam->SetTag(Engine::Camera::MainCameraTag);
  cam->AddComponent<Engine::Camera>();
  cam->transform().SetPosition({1, 2, 3});
  // Half a turn about the y axis takes the right axis from +x to -x.
  cam->transform().SetEulerAngles({0, 180, 0});
  t.Step();
  ASSERT_TRUE(backend.Listener());
  EXPECT_EQ(backend.Listener()->position, (Vector3{1, 2, 3}));
  EXPECT_NEAR(backend.Listener()->right.x, -1.0f, 1e-5);
}

}  // namespace
