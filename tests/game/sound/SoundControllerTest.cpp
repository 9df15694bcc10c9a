/*
 * Checks how SoundController lends the sources of its two pools to Play2D and Play3D requests, and
 * how they come back through timers, Stop, Refresh or the loss of the object that borrowed them. A
 * test calls the static entry points, reaches the controller through Current(), which builds it
 * from its template on first need, and then inspects the pools. Time moves when the test steps the
 * world `t`, so clip lengths and loan times can be compared exactly. Both pools hold five sources
 * here and the lowest free index is taken first, which is why many checks name a source by
 * position.
 */
#include "engine/device/Random.h"
#include "game/sound/SoundControllerAsset/SoundController.h"
#include "tests/game/sound/SoundFixture.h"

namespace {
using namespace SoundTesting;
using Engine::GameObject;
using Engine::Ref;
using SoundAndMusicTools::SoundControllerAsset::Sound3DItem;

class SoundControllerTest : public SoundFixture {
 protected:
  // Works before any Play call too, since Current() creates the controller on demand. With no
  // template Current() is null, so a test of that case must not come through here.
  SoundController& Controller() { return *SoundController::Current(); }
  std::vector<std::string> ChildNames(Engine::Transform* t) {
    std::vector<std::string> names;
    for (Engine::Transform* child : t->Children()) names.push_back(child->gameObject().GetName());
    return names;
  }
  // Counts by the item's own IsPlaying, which covers the loan, not by the state of its audio
  // source. Items are dereferenced unchecked, so call it while the pool has no destroyed entry.
  int Busy3D() {
    int n = 0;
    for (auto& item : Controller().Sources3D()) n += item->IsPlaying();
    return n;
  }
};

TEST_F(SoundControllerTest, TheFirstPlayMakesTheControllerAndItsFirstSoundOutlivesItsFirstFrame) {
  SoundController::Play2D("tick", 0.7f);
  SoundController& c = Controller();
  EXPECT_EQ(ChildNames(&c.transform()), (std::vector<std::string>{"Parent 2D", "Parent 3D"}));
  EXPECT_EQ(ChildNames(c.Parent2D()),
            (std::vector<std::string>{"Source2D-1", "Source2D-2", "Source2D-3", "Source2D-4", "Source2D-5"}));
  EXPECT_EQ(ChildNames(c.Parent3D()),
            (std::vector<std::string>{"Source3D-1", "Source3D-2", "Source3D-3", "Source3D-4", "Source3D-5"}));
  // Source and voice are noted before the frame: a pool rebuilt in that frame would change the
  // pointer, a restarted sound the voice.
  Engine::AudioSource* first = c.Sources2D()[0].Get();
  Engine::VoiceId voice = first->MainVoice();
  t.Step();  // the controller's first frame
  EXPECT_EQ(c.Sources2D()[0].Get(), first);
  EXPECT_EQ(first->MainVoice(), voice);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_FLOAT_EQ(first->volume(), 0.7f);
  EXPECT_TRUE(c.gameObject().SurvivesSceneLoads());
}

TEST_F(SoundControllerTest, ASecondControllerGivesWayToTheFirst) {
  // The first controller has to exist before the copy is instantiated, otherwise the copy would
  // have nothing to give way to.
  SoundController& c = Controller();
  // A Ref: the raw pointer dangles once the copy has been destroyed.
  Engine::Ref<GameObject> copy(Engine::Instantiate(SoundAndMusicSettings::GetPrefabOfSoundController()));
  t.Step();
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(SoundController::Current(), &c);
}

TEST_F(SoundControllerTest, TwoDSoundsTakeTheFirstFreeSourceElseARandomOne) {
  // Four bells of 2 s take indices 0 to 3, so the hum gets index 4. It is the one looping sound of
  // the five, and the loop flags below therefore prove the order of filling.
  for (int i = 0; i < 4; ++i) SoundController::Play2D("bell");
  SoundController::Play2D("hum");
  auto& pool = Controller().Sources2D();
  EXPECT_EQ(Sounding(pool), 5);
  EXPECT_TRUE(pool[4]->loop());
  EXPECT_FALSE(pool[0]->loop());
  // Frees a source in the middle: the next sound must land at index 2, not after the last one
  // used.
  pool[2]->Stop();
  SoundController::Play2D("tick");
  EXPECT_EQ(pool[2]->clip(), Clip("tick"));

  // All busy: one of the five, chosen at random, is cut off.
  std::set<Engine::AudioSource*> chosen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Engine::Random::InitState(seed);
    // Puts the bell back on the whole pool, or the tick of the previous seed would be counted
    // again as chosen.
    for (auto& s : pool) s->SetClip(Clip("bell")), s->Play();
    SoundController::Play2D("tick");
    for (auto& s : pool)
      if (s->clip() == Clip("tick")) chosen.insert(s.Get());
  }
  // A fixed choice would leave one entry in the set; 40 seeds must reach at least three of the
  // five sources.
  EXPECT_GT(chosen.size(), 2u);
  EXPECT_EQ(Sounding(pool), 5);
}

TEST_F(SoundControllerTest, UnknownNamesAreIgnoredWithOneWarningEach) {
  Engine::LogCapture log;
  SoundController::Play2D("ghost");
  SoundController::Play2D("ghost");
  SoundController::Play3D("ghost", 1, nullptr, {});
  SoundController::Play2D("phantom");
  // Three requests, two in 2D and one in 3D, share a single warning, so the record of reported
  // names serves both paths.
  EXPECT_EQ(log.Count("'ghost'"), 1);
  EXPECT_EQ(log.Count("'phantom'"), 1);
  EXPECT_EQ(Sounding(Controller().Sources2D()), 0);
  EXPECT_EQ(Busy3D(), 0);
}

TEST_F(SoundControllerTest, ThreeDSoundsAreDroppedWhenAllSourcesAreBusyAndTheFirstToFinishIsReused) {
  // The loans last 0.5, 0.6, 0.7, 0.8 and 0.9 s, so they end one by one in pool order.
  for (int i = 0; i < 5; ++i) SoundController::Play3D("tick", 0.5f + 0.1f * static_cast<float>(i), nullptr, {});
  EXPECT_EQ(Busy3D(), 5);
  // A sixth request is dropped without cutting off a source, unlike in 2D: the five clips stay
  // "tick".
  SoundController::Play3D("bell", 1, nullptr, {});
  for (auto& item : Controller().Sources3D()) EXPECT_EQ(item->Source()->clip(), Clip("tick"));
  // At 0.55 s the 0.5 s loan is over and the 0.6 s one still runs, which leaves index 0 as the
  // single free source.
  t.StepSeconds(0.55);
  EXPECT_EQ(Busy3D(), 4);
  SoundController::Play3D("bell", 1, nullptr, {});
  EXPECT_EQ(Controller().Sources3D()[0]->Source()->clip(), Clip("bell"));
  EXPECT_EQ(Busy3D(), 5);
}

TEST_F(SoundControllerTest, AThreeDSourceRidesOnItsObjectAndComesHomeWhenItsTimeIsUp) {
  GameObject* mower = GameObject::Create("Mower");
  // The hum loops, so its clip would not end by itself; the 0.5 s timer has to stop it. The vector
  // is an offset from the borrower.
  SoundController::Play3D("hum", 0.5f, &mower->transform(), {0, 1, 0});
  Sound3DItem* item = Controller().Sources3D()[0].Get();
  EXPECT_EQ(item->transform().parent(), &mower->transform());
  EXPECT_FLOAT_EQ(item->Source()->volume(), 1.0f);  // the stored sound volume (the asset's maximum)
  mower->transform().SetPosition({3, 0, 0});
  // The frame carries the new position to the voice: mower at (3, 0, 0) plus offset (0, 1, 0)
  // gives (3, 1, 0).
  t.Step();
  EXPECT_EQ(backend().Find(item->Source()->MainVoice())->params.position, (Engine::Vector3{3, 1, 0}));
  t.StepSeconds(0.5);
  EXPECT_FALSE(item->IsPlaying());
  EXPECT_FALSE(item->Source()->isPlaying());
  EXPECT_EQ(item->transform().parent(), Controller().Parent3D());
}

TEST_F(SoundControllerTest, StopSilencesEverySourceAtOnceAndNoOldTimerBringsOneBackLater) {
  GameObject* mower = GameObject::Create("Mower");
  SoundController::Play2D("hum");
  SoundController::Play3D("tick", 1, &mower->transform(), {});
  // Stop ends the loans at once: the checks below run with no frame in between, and the source is
  // already back under Parent 3D.
  SoundController::Stop();
  SoundController& c = Controller();
  EXPECT_EQ(Sounding(c.Sources2D()), 0);
  EXPECT_EQ(Busy3D(), 0);
  EXPECT_EQ(c.Sources3D()[0]->transform().parent(), c.Parent3D());
  // Lent out again before the old timer would have fired: that timer must not take it back early.
  SoundController::Play3D("bell", 2, &mower->transform(), {});
  // At 1.2 s the cancelled 1 s timer would have fired, while the new 2 s loan is still running.
  t.StepSeconds(1.2);
  EXPECT_TRUE(c.Sources3D()[0]->IsPlaying());
  EXPECT_EQ(c.Sources3D()[0]->transform().parent(), &mower->transform());
}

TEST_F(SoundControllerTest, IsPlayingMeansATwoDSourceStillHoldsTheClip) {
  SoundController::Play2D("tick");
  SoundController& c = Controller();
  EXPECT_TRUE(c.IsPlaying("tick"));
  // The tick lasts 0.5 s, so it is over by now, but its source keeps the clip and IsPlaying still
  // answers true until another clip replaces it.
  t.StepSeconds(1);
  EXPECT_EQ(Sounding(c.Sources2D()), 0);
  EXPECT_TRUE(c.IsPlaying("tick"));
  c.Sources2D()[0]->SetClip(Clip("bell"));
  EXPECT_FALSE(c.IsPlaying("tick"));
  SoundController::Play3D("hum", 1, nullptr, {});
  EXPECT_FALSE(c.IsPlaying("hum"));  // 3D sources do not count
}

TEST_F(SoundControllerTest, ASourceWhoseBorrowerIsDestroyedIsTakenBackBeforeItGoes) {
  GameObject* mower = GameObject::Create("Mower");
  SoundController::Play3D("bell", 2, &mower->transform(), {});
  // Held as a Ref so that the check below can tell a destroyed item from a living one.
  Ref<Sound3DItem> item = Controller().Sources3D()[0];
  // The destruction waits for the coming frame, which leaves the pool time to move the source home
  // before the mower's children go with it.
  Engine::Destroy(mower);
  t.Step();
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->IsPlaying());
  EXPECT_EQ(item->transform().parent(), Controller().Parent3D());
}

TEST_F(SoundControllerTest, ASourceThatWentWithItsBorrowerIsReplacedInThePool) {
  GameObject* mower = GameObject::Create("Mower");
  SoundController::Play3D("bell", 2, &mower->transform(), {});
  Ref<Sound3DItem> lent = Controller().Sources3D()[0];
  Engine::DestroyImmediate(mower);  // no frame in between to take it back
  EXPECT_FALSE(lent);
  // The next request finds the dead entry and fills it, so the pool is back to five living items,
  // with just this tick busy.
  SoundController::Play3D("tick", 1, nullptr, {});
  SoundController& c = Controller();
  EXPECT_EQ(ChildNames(c.Parent3D()).size(), 5u);
  for (auto& item : c.Sources3D()) {
    ASSERT_TRUE(item);
    EXPECT_EQ(item->transform().parent(), c.Parent3D());
  }
  EXPECT_EQ(Busy3D(), 1);
}

TEST_F(SoundControllerTest, RefreshTakesLentSourcesBackSoNoneIsLeftUnderAnotherObject) {
  GameObject* mower = GameObject::Create("Mower");
  SoundController::Play3D("bell", 2, &mower->transform(), {});
  SoundController& c = Controller();
  // The mower must have lost its child as soon as Refresh returns, with no step in between. The
  // controller itself stays, so `c` remains valid.
  c.Refresh();
  EXPECT_EQ(mower->transform().childCount(), 0);
  EXPECT_EQ(ChildNames(&c.transform()), (std::vector<std::string>{"Parent 2D", "Parent 3D"}));
  EXPECT_EQ(ChildNames(c.Parent3D()).size(), 5u);
  EXPECT_EQ(Busy3D(), 0);
  t.StepSeconds(2.5);  // the old timer is gone with its source
  EXPECT_EQ(Busy3D(), 0);
}

TEST_F(SoundControllerTest, VolumeSetsTheTwoDSourcesAndGivesTheThreeDOnesTheStoredVolume) {
  // Stored volume 0.4 and the 0.25 passed below differ on purpose, so each pool shows which of the
  // two it was given.
  SoundAndMusicSettings::SetSoundVolume(0.4f);
  SoundController::Play2D("hum");
  SoundController::SetVolume(0.25f);
  for (auto& s : Controller().Sources2D()) EXPECT_FLOAT_EQ(s->volume(), 0.25f);
  for (auto& item : Controller().Sources3D()) EXPECT_FLOAT_EQ(item->Source()->volume(), 0.4f);
}

TEST_F(SoundControllerTest, WithoutItsTemplateTheControllerIsReportedOnceAndSoundsAreSkipped) {
  // Swaps the settings for default ones, whose controller template is unset. This has to happen
  // before the first sound, while no controller exists.
  t.world().Assets().Remove(SoundAndMusicSettings::AssetName);
  t.world().Assets().AddAsset(SoundAndMusicSettings::AssetName,
                              [] { return std::make_unique<SoundAndMusicSettings>(); });
  Engine::LogCapture log;
  SoundController::Play2D("tick");
  SoundController::Play3D("tick", 1, nullptr, {});
  // Both calls need the controller and fail to build it, yet the message appears once.
  EXPECT_EQ(log.Count("A prefab is null!"), 1);
  EXPECT_EQ(SoundController::Current(), nullptr);
}

}  // namespace
