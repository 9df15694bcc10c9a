/*
 * Checks a singleton component that is never created on demand: access returns the one placed in
 * the scene or warns that it is missing. Duplicates remove themselves at the end of the frame, and
 * the surviving instance's own flag decides whether it is kept across loads. The fixture places
 * probes inside a build scope, so the flag is set before the creation handler reads it.
 */
#include <gtest/gtest.h>

#include "game/foundation/singletons/Singleton.h"
#include "tests/support/TestWorld.h"

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;

namespace MainScripts {

class StateProbe : public Utilities::Singleton<StateProbe> {
 public:
  int ownCreations = 0;
  // Clears the remembered pointer, which forces the next access to search the scene.
  static void Forget() { instance() = nullptr; }

 protected:
  void OnCreate() override {
    // The base handler settles which instance survives, so it has to run from any override.
    Singleton::OnCreate();
    ++ownCreations;  // runs on duplicates too
  }
};

}  // namespace MainScripts

namespace {

using MainScripts::StateProbe;

class SingletonTest : public ::testing::Test {
 protected:
  StateProbe* Place(const std::string& name, bool keep = false) {
    Engine::BuildScope scope;  // the editor's field is set before the creation handler runs
    auto* probe = GameObject::Create(name)->AddComponent<StateProbe>();
    probe->dontDestroyOnLoad = keep;
    return probe;
  }
  LogCapture log;
  Testing::TestWorld t;
};

TEST_F(SingletonTest, NoInstanceWarnsAtEveryAccessWithTheFullName) {
  EXPECT_EQ(StateProbe::Instance(), nullptr);
  EXPECT_EQ(StateProbe::Instance(), nullptr);
  // The message names the class with dots between namespaces, and it is repeated for each of the
  // two accesses because a miss is not remembered.
  EXPECT_EQ(log.Count("An instance of MainScripts.StateProbe is needed in the scene, but there is none."), 2);
}

TEST_F(SingletonTest, DuplicatesAreDestroyedSilentlyAndOnlyTheSurvivorsFlagCounts) {
  StateProbe* first = Place("first", false);
  // The flag is set on the loser only. If a duplicate's flag were applied to the survivor, the
  // check on scene loads below would fail.
  StateProbe* duplicate = Place("duplicate", true);
  Engine::Ref<GameObject> duplicateObject(&duplicate->gameObject());
  EXPECT_EQ(duplicate->ownCreations, 1);
  t.Step();
  EXPECT_FALSE(duplicateObject);
  EXPECT_EQ(StateProbe::Instance(), first);
  EXPECT_FALSE(first->gameObject().SurvivesSceneLoads());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, KeptInstanceSurvivesLoadsWithoutBeingDetached) {
  GameObject* holder = GameObject::Create("holder");
  StateProbe* probe = nullptr;
  {
    Engine::BuildScope scope;
    probe = GameObject::Create("child", holder)->AddComponent<StateProbe>();
    probe->dontDestroyOnLoad = true;
  }
  EXPECT_EQ(probe->transform().parent(), &holder->transform());
  // The flag sits on the child, but it is the root above it that is marked as kept; the child
  // stays attached and survives along with it.
  EXPECT_TRUE(holder->SurvivesSceneLoads());
}

TEST_F(SingletonTest, DestroyedInstanceIsLookedUpAgain) {
  StateProbe* first = Place("first");
  Engine::Destroy(&first->gameObject());
  t.Step();
  EXPECT_EQ(StateProbe::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is needed in the scene"));
  StateProbe* next = Place("next");
  EXPECT_EQ(StateProbe::Instance(), next);
}

TEST_F(SingletonTest, InactiveObjectsAreNotFound) {
  StateProbe* hidden = Place("hidden");
  hidden->gameObject().SetActive(false);
  // Without this the remembered pointer could still be returned, and the test would not exercise
  // the search that skips inactive objects.
  StateProbe::Forget();
  EXPECT_EQ(StateProbe::Instance(), nullptr);
}

}  // namespace
