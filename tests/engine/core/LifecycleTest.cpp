/*
 * Steps a small test world frame by frame and checks when the engine calls component hooks,
 * destroys objects, switches scenes and reports exceptions. Probe components append "tag.hook"
 * strings to one shared journal, and many of the tests compare that journal with an exact
 * sequence. The fixture empties the journal before each of its tests and owns the world they run
 * in. Objects are created straight into that world, or by recipes registered as scenes and
 * templates, and Step then moves time on. Expectations placed before and after a Step therefore
 * separate what happens at once from what waits for a frame.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Shared by the whole file, so entries outlive the test that wrote them: probes outside the
// fixture write here too, and so do hooks run while a world is torn down.
std::vector<std::string> journal;

// Each hook reads the tag when it runs, not when the component is added, so the prefix of an entry
// shows whether the tag had been set by then.
class Probe : public Component {
 public:
  std::string tag = "probe";
  bool throwOnUpdate = false;
  int updates = 0;

 protected:
  void OnCreate() override { journal.push_back(tag + ".create"); }
  void OnEnable() override { journal.push_back(tag + ".enable"); }
  void OnStart() override { journal.push_back(tag + ".start"); }
  void OnUpdate() override {
    ++updates;
    // Only the first update is journaled, so stepping further does not lengthen the sequences; the
    // counter covers the later ones.
    if (updates == 1) journal.push_back(tag + ".update");
    // Thrown after the count, so a failing update still shows up in updates.
    if (throwOnUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { journal.push_back(tag + ".disable"); }
  void OnDestroy() override { journal.push_back(tag + ".destroy"); }
};

// Spawns another probe from its first update: the newcomer starts only in the next frame.
class Spawner : public Component {
 public:
  Probe* spawned = nullptr;

 protected:
  void OnUpdate() override {
    // One spawn only; without this, each later frame would replace the pointer the test is
    // watching.
    if (spawned) return;
    spawned = GameObject::Create("late")->AddComponent<Probe>();
    spawned->tag = "late";
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // Built before SetUp runs and destroyed after the test body, so the clearing in SetUp also
  // removes what the previous world's teardown wrote.
  Testing::TestWorld t;
};

TEST_F(LifecycleTest, SceneLoadRunsCreateEnableThenStartBeforeFirstUpdateWithRecipeFieldsVisible) {
  t.world().Scenes().AddToBuild("Main", [] {
    auto* a = GameObject::Create("a")->AddComponent<Probe>();
    a->tag = "a";  // set after AddComponent: OnCreate must still see it
    auto* b = GameObject::Create("b")->AddComponent<Probe>();
    b->tag = "b";
  });
  t.world().Scenes().Load(0);
  // Create and enable run as a pair per component, in creation order, within Load itself; start
  // waits for the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
  t.Step();
  // Both starts come before either update, so an OnUpdate may count on b having started even
  // though a is updated first.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start",
                                               "a.update", "b.update"}));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsNextFrame) {
  auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
  t.Step();
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_FALSE(spawner->spawned->HasStarted());
  EXPECT_EQ(spawner->spawned->updates, 0);
  t.Step();
  EXPECT_TRUE(spawner->spawned->HasStarted());
  EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefReadsNullAfter) {
  auto* go = GameObject::Create("victim");
  auto* child = GameObject::Create("child", go);
  auto* probe = child->AddComponent<Probe>();
  Ref<Probe> ref(probe);
  Ref<GameObject> goRef(go);
  t.Step();
  // Called on the parent only; the probe sits on the child, so its destruction shows that the
  // whole subtree goes.
  Destroy(go);
  EXPECT_TRUE(ref);  // still alive until the frame ends
  t.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(ref.Get(), nullptr);
  // Access through a dead Ref throws instead of dereferencing null; Get is the way to ask without
  // an exception.
  EXPECT_THROW(ref->enabled(), std::logic_error);
  EXPECT_EQ(journal.back(), "probe.destroy");
  EXPECT_EQ(t.world().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, SurvivingObjectOutlivesSceneLoadOthersAreDestroyed) {
  t.world().Scenes().AddToBuild("First", [] { GameObject::Create("scenery"); });
  t.world().Scenes().AddToBuild("Second", [] { GameObject::Create("second"); });
  t.world().Scenes().Load(0);
  auto* keeper = GameObject::Create("keeper");
  MarkSurvivesSceneLoads(keeper);
  Ref<GameObject> scenery(t.world().Find("scenery"));
  ASSERT_TRUE(scenery);
  // No Step follows: a direct Load has destroyed the old scene's objects by the time it returns,
  // unlike Destroy, which waits for the frame.
  t.world().Scenes().Load(1);
  EXPECT_FALSE(scenery);
  EXPECT_EQ(t.world().Find("keeper"), keeper);
  EXPECT_NE(t.world().Find("second"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressAndCompletesOverLaterFrames) {
  t.world().Scenes().AddToBuild("Boot", [] {});
  t.world().Scenes().AddToBuild("Game", [] { GameObject::Create("game"); });
  t.world().Scenes().Load(0);
  // The argument is the position in the build list, so 1 is "Game". Progress goes from 0 at the
  // call to above 0 after one step and 1 after two.
  auto op = SceneManager::LoadSceneAsync(1);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  bool completed = false;
  op->Completed.Add([&](AsyncOperation&) { completed = true; });
  t.Step();
  EXPECT_GT(op->Progress(), 0.0f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(t.world().Find("game"), nullptr);
  t.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_NE(t.world().Find("game"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadWaitsWhileActivationIsNotAllowed) {
  t.world().Scenes().AddToBuild("Boot", [] {});
  t.world().Scenes().AddToBuild("Game", [] {});
  auto op = SceneManager::LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Five steps are more than the two an unhindered load takes, so the load is held at 0.9 by the
  // flag and not by lack of time.
  t.Step(5);
  EXPECT_FALSE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  op->allowSceneActivation = true;
  t.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
}

TEST_F(LifecycleTest, ExceptionInOneUpdateDoesNotStopAnother) {
  // Without this the fixture's own world would fail the test because of the throws provoked below.
  t.ExpectFrameExceptions();
  LogCapture log;
  // Created before the good probe, so its throw comes first in the frame and would cut off the
  // other's update if it escaped.
  auto* bad = GameObject::Create("bad")->AddComponent<Probe>();
  bad->throwOnUpdate = true;
  auto* good = GameObject::Create("good")->AddComponent<Probe>();
  t.Step(3);
  EXPECT_EQ(good->updates, 3);
  // A component that throws stays in the update list and is called again each frame.
  EXPECT_EQ(bad->updates, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad"));
  EXPECT_TRUE(log.Contains("boom"));
}

// The test world's own check: a throw the frame went on over fails the test that let it happen,
// also when it comes from the world's teardown, and passes once the test says it expects one.
class Destroyer : public Component {
 protected:
  void OnDestroy() override { throw std::runtime_error("teardown boom"); }
};

TEST(TestWorldFrameExceptions, FailTheTestUnlessExpected) {
  // The world lives inside the statement, so its destructor runs there too and a failure it
  // reports is still caught by the macro.
  EXPECT_NONFATAL_FAILURE(
      {
        Testing::TestWorld w;
        GameObject::Create("bad")->AddComponent<Probe>()->throwOnUpdate = true;
        w.Step();
      },
      "frame code threw: Exception in bad");
  // No step is taken: the object dies only when the world leaves the block, so the failure has to
  // come from teardown.
  EXPECT_NONFATAL_FAILURE(
      {
        Testing::TestWorld w;
        GameObject::Create("dying")->AddComponent<Destroyer>();
      },
      "teardown boom");
  Testing::TestWorld expected;
  expected.ExpectFrameExceptions();
  GameObject::Create("bad")->AddComponent<Probe>()->throwOnUpdate = true;
  expected.Step();
  // One step with one throwing probe gives exactly one recorded exception.
  EXPECT_EQ(expected.FrameExceptions().size(), 1u);
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
  auto* go = GameObject::Create("sleeper");
  // Must come before AddComponent; on an active object the create and enable hooks would already
  // have run.
  go->SetActive(false);
  auto* probe = go->AddComponent<Probe>();
  EXPECT_TRUE(journal.empty());
  t.Step();
  EXPECT_EQ(probe->updates, 0);
  go->SetActive(true);
  // Activation runs the held-back hooks at once, without waiting for a step.
  EXPECT_EQ(journal, (std::vector<std::string>{"probe.create", "probe.enable"}));
  t.Step();
  EXPECT_EQ(probe->updates, 1);
  go->SetActive(false);
  EXPECT_EQ(journal.back(), "probe.disable");
}

TEST_F(LifecycleTest, FindSkipsInactiveUnlessAsked) {
  auto* go = GameObject::Create("hidden");
  go->SetTag("Player");
  go->AddComponent<Probe>();
  go->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
  EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(t.world().Find("hidden"), nullptr);
  EXPECT_EQ(t.world().FindWithTag("Player"), nullptr);
  go->SetActive(true);
  EXPECT_EQ(t.world().FindWithTag("Player"), go);
}

class Recorder : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void OnFocusChanged(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
  void OnPauseChanged(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { seen.push_back("quit"); }
};

TEST_F(LifecycleTest, ApplicationNotificationsReachEveryComponent) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>();
  auto* b = GameObject::Create("b")->AddComponent<Recorder>();
  // Disabled on purpose: these notifications go to disabled components as well.
  b->SetEnabled(false);
  t.world().SetFocus(false);
  t.world().SetPaused(true);
  t.world().NotifyQuit();
  // The second call adds nothing, so the expected list holds a single "quit".
  t.world().NotifyQuit();
  std::vector<std::string> expected{"blur", "pause", "quit"};
  EXPECT_EQ(a->seen, expected);
  EXPECT_EQ(b->seen, expected);
}

TEST_F(LifecycleTest, TemplateCloneRunsRecipeAndNamesTheCopy) {
  t.world().Assets().AddTemplate("Cells/Grass", [](GameObject* parent) {
    auto* root = GameObject::Create("Grass", parent);
    // The tag is set after AddComponent, yet the journal opens with "grass.create" and not
    // "probe.create": hooks wait until the recipe has finished, as in a scene load.
    root->AddComponent<Probe>()->tag = "grass";
    return root;
  });
  auto* parent = GameObject::Create("level");
  auto* tpl = Resources::Load<Template>("Cells/Grass");
  ASSERT_NE(tpl, nullptr);
  // The type argument picks which component of the new copy is returned; the copy itself is
  // reached through gameObject().
  auto* probe = Instantiate<Probe>(tpl, parent);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->gameObject().GetName(), "Grass(Clone)");
  EXPECT_EQ(probe->transform().parent(), &parent->transform());
  EXPECT_EQ(journal.front(), "grass.create");
  EXPECT_THROW(Instantiate(nullptr), std::invalid_argument);
}

// Writes its tag each frame from the one hook it has; the other per-frame hooks are the empty ones.
class LateOnly : public Component {
 public:
  std::string tag;

 protected:
  void OnLateUpdate() override { journal.push_back(tag); }
};

TEST_F(LifecycleTest, PerFrameHooksRunInCreationOrderWhenEverTheComponentsStarted) {
  // "first" is made first but inactive, so it starts after "second"; once both run, it runs first,
  // as it always did. Their empty OnUpdate and OnPhysicsStep do not stop the late updates.
  GameObject* first = GameObject::Create("first");
  first->SetActive(false);
  first->AddComponent<LateOnly>()->tag = "first";
  GameObject::Create("second")->AddComponent<LateOnly>()->tag = "second";
  t.Step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"second", "second", "second"}));
  journal.clear();
  first->SetActive(true);
  t.Step(2);
  // Two frames of two entries each. Ordering by start time would have given "second" before
  // "first".
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "second"}));
  journal.clear();
  first->SetActive(false);  // an object switched off and on again is called again
  t.Step(1);
  first->SetActive(true);
  t.Step(1);
  // The first step, with "first" switched off, adds only "second"; the next adds "first" and
  // "second", so switching back on restores the old place in the order.
  EXPECT_EQ(journal, (std::vector<std::string>{"second", "first", "second"}));
}

}  // namespace
