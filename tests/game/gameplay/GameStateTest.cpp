/*
 * Runs a game state component through a small scene and checks spawning, winning, the restart and
 * what becomes of a second state. The constructor only registers the walker template and the scene
 * builder; Load() then loads the scene, so withRespawn has to be set before it is called. Tests
 * pass segments by calling the state's handler directly with a null sender. When the state starts
 * its scene again, BuildScene() runs a second time and points state and winText at the new
 * objects, which is how a test sees the next cycle.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "game/gameplay/segment/GameState.h"
#include "tests/support/TestWorld.h"

namespace {

using MainScripts::GameState;

// A scene with a game state over three segments, five points each, a win caption and optionally
// a respawn point.
class GameStateTest : public ::testing::Test {
 protected:
  GameStateTest() {
    Engine::Log::SetConsoleEnabled(false);
    // The template's own pose is away from the origin and turned by 90 degrees, so a player placed
    // by the respawn point can be told from one left where the template put it.
    t.world().Assets().AddTemplate("Walker", [](Engine::GameObject* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("Walker", parent);
      go->transform().SetPosition({7, 0, 7});
      go->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
      return go;
    });
    t.world().Scenes().AddToBuild("Walk", [this] { BuildScene(); });
    overSubscription =
        Engine::ScopedSubscription<Engine::Object*>(GameState::GameOverEvent(), [this](Engine::Object* sender) {
          ++gameOvers;
          EXPECT_EQ(sender, state.Get());
        });
  }

  void BuildScene() {
    ++builds;
    if (withRespawn) {
      Engine::GameObject* respawn = Engine::GameObject::Create("Start");
      respawn->SetTag(GameState::RespawnTag);
      respawn->transform().SetPosition({1, 2, 3});
    }
    Engine::GameObject* caption = Engine::GameObject::Create("WinCaption");
    winText = caption->AddComponent<UserInterface::WinText>();
    Engine::GameObject* go = Engine::GameObject::Create("GameState");
    state = go->AddComponent<GameState>();
    state->totalSegments = 3;
    state->pointsPerSegment = 5;
    state->playerPrefab = Engine::Resources::Load<Engine::Template>("Walker");
    state->winText = winText.Get();
  }

  void Load() {
    t.world().Scenes().Load(0);
    // One frame runs before a test looks at the state. The score handler is added to the state of
    // this load, after that frame.
    t.Step();
    state->OnScoreUpdatedEvent.Add([this](Engine::Object*) { ++scoreUpdates; });
  }

  bool withRespawn = true;
  int builds = 0, gameOvers = 0, scoreUpdates = 0;
  Engine::Ref<GameState> state;
  Engine::Ref<UserInterface::WinText> winText;
  Testing::TestWorld t;
  // Being the last member, it is destroyed first: its handler captures the fixture and must leave
  // the static event before the world goes.
  Engine::ScopedSubscription<Engine::Object*> overSubscription;
};

TEST_F(GameStateTest, SpawnsThePlayerAtTheRespawnPointFacingForward) {
  Load();
  Engine::GameObject* player = state->Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->transform().position(), Engine::Vector3(1, 2, 3));
  EXPECT_TRUE(player->transform().rotation() == Engine::Quaternion::Identity());
  EXPECT_EQ(state->PlayerStartPosition()->gameObject().GetName(), "Start");
  EXPECT_TRUE(state->IsGameCyrcleInProcess()) << "a cycle starts with the state";
  EXPECT_EQ(state->SegmentsPassed(), 0);
}

TEST_F(GameStateTest, WithoutARespawnPointThePlayerStaysWhereItsTemplatePutsIt) {
  withRespawn = false;
  Load();
  ASSERT_NE(state->Player(), nullptr);
  EXPECT_EQ(state->Player()->transform().position(), Engine::Vector3(7, 0, 7));
  EXPECT_EQ(state->PlayerStartPosition(), nullptr);
}

TEST_F(GameStateTest, TheLastSegmentWinsOnceAndLaterPassesAreIgnored) {
  Load();
  for (int i = 0; i < 3; ++i) state->PathSegment_PassedEventHandle(nullptr);
  // Three passes at 5 points each give 15, and the third reaches totalSegments, which ends the
  // cycle.
  EXPECT_EQ(state->TotalGameScore(), 15);
  EXPECT_TRUE(state->IsPlayerWon());
  EXPECT_FALSE(state->IsGameCyrcleInProcess());
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(scoreUpdates, 3);
  EXPECT_TRUE(winText->gameObject().activeSelf()) << "the win caption shows";
  state->PathSegment_PassedEventHandle(nullptr);
  EXPECT_EQ(state->SegmentsPassed(), 3);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(scoreUpdates, 3) << "an ignored pass raises nothing";
}

TEST_F(GameStateTest, TheSceneStartsAgainTwoSecondsOfGameTimeAfterTheWin) {
  Load();
  EXPECT_FALSE(winText->gameObject().activeSelf()) << "hidden until the win";
  // The reference turns empty when its object is destroyed, so it can be tested after the reload,
  // when a plain pointer would dangle.
  Engine::Ref<Engine::GameObject> firstPlayer(state->Player());
  for (int i = 0; i < 3; ++i) state->PathSegment_PassedEventHandle(nullptr);
  // Against a delay of 2 seconds: 1.9 is still short of it, the 3 seconds at time scale 0 add
  // nothing, and 0.2 more makes 2.1.
  t.StepSeconds(1.9);
  EXPECT_EQ(builds, 1);
  Engine::Time::SetTimeScale(0);
  t.StepSeconds(3);
  EXPECT_EQ(builds, 1) << "game time, not real time";
  Engine::Time::SetTimeScale(1);
  t.StepSeconds(0.2);
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(firstPlayer) << "the old player went with its scene";
  ASSERT_TRUE(state);
  EXPECT_EQ(state->SegmentsPassed(), 0);
  EXPECT_TRUE(state->IsGameCyrcleInProcess());
  EXPECT_NE(state->Player(), nullptr);
}

TEST_F(GameStateTest, ASecondStateInTheSceneGoesAndSpawnsNothing) {
  Load();
  Engine::GameObject* extra;
  {
    Engine::BuildScope scope;
    extra = Engine::GameObject::Create("AnotherState");
    // The extra state has a prefab too, so if it spawned a player before going, the count of
    // walkers below would be 2.
    extra->AddComponent<GameState>()->playerPrefab = Engine::Resources::Load<Engine::Template>("Walker");
  }
  Engine::Ref<Engine::GameObject> ref(extra);
  t.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(t.world().FindObjectsOfType<GameState>().size(), 1u);
  int walkers = 0;
  // Searching backwards from position 0 can match only at the start of the name, so this counts
  // names that begin with "Walker", whatever follows. Each match adds 1.
  for (Engine::GameObject* root : t.world().RootObjects()) walkers += root->GetName().rfind("Walker", 0) == 0;
  EXPECT_EQ(walkers, 1);
}

}  // namespace
