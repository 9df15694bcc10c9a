/*
 * Checks how a singleton component comes to exist and when it goes away: found in the scene,
 * copied from a template, created from scratch, or claimed by its own creation handler. The
 * fixture records every change event and log line, and the tests tell these routes apart by the
 * exact sequence of events and by the wording of the log. Destruction is deferred, so tests step
 * the world before they look at its outcome. The instance belongs to the current world, which
 * gives each test an empty start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/singletons/SingletonBehaviour.h"
#include "tests/support/TestWorld.h"

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;

namespace SingletonTests {

// Leaves Destroyable at its default, which makes it the kind that is kept across scene loads when
// it is created on demand.
class Keeper : public Kestrova::Helpers::Singletons::SingletonBehaviour<Keeper> {};

class SceneBound : public Kestrova::Helpers::Singletons::SingletonBehaviour<SceneBound> {
 public:
  // Opts out of being detached and kept, so the component lives and dies with its scene.
  bool Destroyable() const override { return true; }
};

}  // namespace SingletonTests

namespace {

using SingletonTests::Keeper;
using SingletonTests::SceneBound;

class SingletonBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs once the members are constructed, so the world exists when the listener is added.
    // Null announcements are recorded as well as real instances.
    Keeper::OnInstanceChanged().AddListener([this](Keeper* k) { changes.push_back(k); });
  }
  // Declared before the world: its teardown still raises events and logs.
  std::vector<Keeper*> changes;
  LogCapture log;
  Testing::TestWorld t;
};

TEST_F(SingletonBehaviourTest, AssetPathIsTheFullNameWithSlashes) {
  // The namespace separator becomes a slash, so resources are looked up in a folder named after
  // the namespace.
  EXPECT_EQ(Keeper::AssetPath(), "SingletonTests/Keeper");
}

TEST_F(SingletonBehaviourTest, FirstAccessWithNothingAroundCreatesANamedRootThatSurvivesLoads) {
  Keeper* k = Keeper::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->gameObject().GetName(), "Keeper");
  EXPECT_EQ(k->transform().parent(), nullptr);
  EXPECT_TRUE(k->gameObject().SurvivesSceneLoads());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Keeper instanced from scratch."));
  // The leading null is the scene lookup that found nothing. The repeated pointer shows that the
  // event is raised for each assignment, even when the value has not changed.
  EXPECT_EQ(changes, (std::vector<Keeper*>{nullptr, k, k}));
  EXPECT_TRUE(Keeper::IsInstanced());
  // Later accesses return the same instance and raise nothing.
  EXPECT_EQ(Keeper::Instance(), k);
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SingletonBehaviourTest, TemplateInTheResourcesIsCopiedAndRenamed) {
  t.world().Assets().AddTemplate(Keeper::AssetPath(), [](GameObject* parent) {
    // The template's own name differs from the class name, so the name check below can pass only
    // if the copy is renamed.
    GameObject* root = GameObject::Create("KeeperTemplate", parent);
    root->AddComponent<Keeper>();
    return root;
  });
  Keeper* k = Keeper::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->gameObject().GetName(), "Keeper");
  EXPECT_TRUE(k->gameObject().SurvivesSceneLoads());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Keeper instanced from resource."));
  EXPECT_FALSE(log.Contains("instanced from scratch."));
  EXPECT_EQ(changes, (std::vector<Keeper*>{nullptr, k, k}));
}

TEST_F(SingletonBehaviourTest, TemplateWithoutTheComponentFallsBackToScratch) {
  t.world().Assets().AddTemplate(Keeper::AssetPath(),
                                 [](GameObject* parent) { return GameObject::Create("Empty", parent); });
  Keeper* k = Keeper::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(log.Contains("Keeper instanced from scratch."));
  // A copy of the template would carry the (Clone) suffix. Finding none shows that the copy
  // without the component does not stay behind in the world.
  EXPECT_EQ(t.world().Find("Empty(Clone)"), nullptr);
}

TEST_F(SingletonBehaviourTest, SecondInstanceInASceneIsDestroyedAtTheEndOfTheFrame) {
  Keeper* first = GameObject::Create("first")->AddComponent<Keeper>();
  // Drops the events of the first instance's registration, so the final emptiness check speaks for
  // the duplicate alone.
  changes.clear();
  Keeper* second = GameObject::Create("second")->AddComponent<Keeper>();
  // A tracked reference turns false once the object is gone, which a raw pointer could not show.
  Engine::Ref<GameObject> secondObject(&second->gameObject());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Keeper instance duplication."));
  EXPECT_TRUE(secondObject);  // deferred
  t.Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SingletonBehaviourTest, InstanceFoundInTheSceneIsRenamedAndLeftWhereItIs) {
  Keeper* placed = nullptr;
  Keeper* looked = nullptr;
  GameObject* holder = nullptr;
  {
    // A scene recipe: creation handlers run when the build ends, after a lookup made during it.
    Engine::BuildScope scope;
    holder = GameObject::Create("holder");
    placed = GameObject::Create("placed", holder)->AddComponent<Keeper>();
    // The handler of the placed component has not run yet, so only a search of the scene can find
    // it here.
    looked = Keeper::Instance();
  }
  EXPECT_EQ(looked, placed);
  EXPECT_EQ(placed->gameObject().GetName(), "Keeper");
  // The lookup succeeded at once, so no null comes first, and the creation handler that runs later
  // adds no second entry.
  EXPECT_EQ(changes, (std::vector<Keeper*>{placed}));
  EXPECT_FALSE(log.Contains("instanced from"));
  // Its own creation handler found it already chosen: not detached, not kept across loads.
  EXPECT_EQ(placed->transform().parent(), &holder->transform());
  EXPECT_FALSE(placed->gameObject().SurvivesSceneLoads());
}

TEST_F(SingletonBehaviourTest, DestroyingTheInstanceAnnouncesEmptyAndTheNextAccessCreatesAgain) {
  Keeper* k = Keeper::Instance();
  changes.clear();
  Engine::Destroy(&k->gameObject());
  t.Step();
  // One null comes from the destruction itself, before anyone asks for the instance again.
  EXPECT_EQ(changes, (std::vector<Keeper*>{nullptr}));
  EXPECT_FALSE(Keeper::IsInstanced());
  Keeper* again = Keeper::Instance();
  ASSERT_NE(again, nullptr);
  // The log is not cleared in between, so the count of two is one creation at the top of the test
  // and one after the destruction.
  EXPECT_EQ(log.Count("Keeper instanced from scratch."), 2);
}

TEST_F(SingletonBehaviourTest, AfterQuitNothingIsCreatedOrLogged) {
  t.world().NotifyQuit();
  // Counted after the quit notice and before the access, so a difference could come only from the
  // lookup.
  std::size_t objects = t.world().ObjectCount();
  log.Clear();
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(t.world().ObjectCount(), objects);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(changes, (std::vector<Keeper*>{nullptr}));  // the failed lookup is still assigned
}

TEST_F(SingletonBehaviourTest, AfterQuitALookupStillFindsASceneInstance) {
  // Creating and destroying a first instance leaves the place empty, so the last access has to
  // search the scene instead of returning a remembered pointer.
  Keeper* k = Keeper::Instance();
  Engine::Destroy(&k->gameObject());
  t.Step();
  Engine::BuildScope scope;  // keeps the next one's creation handler from claiming the place
  Keeper* placed = GameObject::Create("placed")->AddComponent<Keeper>();
  t.world().NotifyQuit();
  EXPECT_EQ(Keeper::Instance(), placed);
}

TEST_F(SingletonBehaviourTest, IsInstancedOnAnUnusedClassCreatesNothing) {
  std::size_t objects = t.world().ObjectCount();
  EXPECT_FALSE(Keeper::IsInstanced());
  EXPECT_EQ(t.world().ObjectCount(), objects);
  // A call to Instance() would have announced null for its failed lookup. No event at all shows
  // that the query does not even search.
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonBehaviourTest, DestroyableInstanceStaysInItsScene) {
  // The parent gives the component something to be detached from; at the root, staying in place
  // could not be told from being moved there.
  GameObject* holder = GameObject::Create("holder");
  SceneBound* bound = GameObject::Create("bound", holder)->AddComponent<SceneBound>();
  EXPECT_EQ(SceneBound::Instance(), bound);
  EXPECT_EQ(bound->transform().parent(), &holder->transform());
  EXPECT_FALSE(bound->gameObject().SurvivesSceneLoads());
}

// An instance made in the fixture's world does not carry over to a newer one, so tests cannot see
// each other's singletons.
TEST_F(SingletonBehaviourTest, EachWorldStartsWithoutAnInstance) {
  Keeper::Instance();
  Testing::TestWorld other;  // becomes the current world
  EXPECT_FALSE(Keeper::IsInstanced());
}

}  // namespace
