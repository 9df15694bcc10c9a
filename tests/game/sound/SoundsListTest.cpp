/*
 * Covers the sounds list from its placeholder state through initialisation to lookups by name and
 * index, and the loader that delivers the list through an event. The fixture's library has four
 * items, with "tick" at indices 0 and 3, which lets the tests tell the first match from a later
 * one.
 */
#include <thread>

#include "game/sound/SoundsDataBaseScript/SoundsList.h"
#include "game/sound/SoundsDataBaseScript/SoundsListLoader.h"
#include "tests/game/sound/SoundFixture.h"

namespace {
using namespace SoundTesting;
using SoundAndMusicTools::SoundsDataBaseScript::SoundsListLoader;

using SoundsListTest = SoundFixture;

TEST_F(SoundsListTest, BeforeInitialisationLookupsAnswerFromThePlaceholder) {
  EXPECT_EQ(SoundsList::Get("tick"), nullptr);
  EXPECT_TRUE(SoundsList::Current()->All.empty());
  // The lookup that gave null above now gives the placeholder item. That item stands outside All,
  // so ids and indices still find nothing.
  const SoundItem* fake = SoundsList::Get("tick");
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(fake->Name, "fake");
  EXPECT_FALSE(fake->Audio);  // no "fake" clip among the resources
  EXPECT_EQ(SoundsList::GetId("tick"), -1);
  EXPECT_EQ(SoundsList::Get(0), nullptr);

  SoundsList::FastInit();
  // FastInit does not have the library ready when it returns, so lookups keep using the
  // placeholder.
  EXPECT_TRUE(SoundsList::Current()->All.empty());
  EXPECT_EQ(SoundsList::Get("hum")->Name, "fake");
}

TEST_F(SoundsListTest, NamesFindTheFirstItemAndKeepTheirLoopFlags) {
  SoundsList::Init();
  EXPECT_EQ(SoundsList::Get("tick")->Audio.Get(), Clip("tick"));  // not the second "tick"
  EXPECT_FALSE(SoundsList::Get("tick")->IsLoop);
  EXPECT_TRUE(SoundsList::Get("hum")->IsLoop);
  EXPECT_EQ(SoundsList::Get("nothing"), nullptr);
  EXPECT_EQ(SoundsList::GetId("tick"), 0);
  EXPECT_EQ(SoundsList::GetId("bell"), 2);
  // Index 3 is the second "tick", which carries the bell clip and can be reached by index but not
  // by name. Index 4 is one past the end and gives null.
  EXPECT_EQ(SoundsList::Get(3)->Audio.Get(), Clip("bell"));
  EXPECT_EQ(SoundsList::Get(4), nullptr);
  EXPECT_EQ(SoundsList::AllNames(), (std::vector<std::string>{"tick", "hum", "bell", "tick"}));
}

TEST_F(SoundsListTest, AMissingLibraryIsLoggedAndLookupsKeepThePlaceholder) {
  t.world().Assets().Remove(SoundsList::AssetName);
  Engine::LogCapture log;
  SoundsList::DummyInit();
  SoundsList::Init();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find SoundsListAsset!"));
  EXPECT_FALSE(SoundsList::IsInited());
  EXPECT_EQ(SoundsList::Get("tick")->Name, "fake");
}

TEST_F(SoundsListTest, TheLoaderHandsTheLibraryOverOnceAndGoesAwayAfterAFifthOfASecond) {
  auto* loader = Engine::GameObject::Create("Loader")->AddComponent<SoundsListLoader>();
  Engine::Ref<Engine::GameObject> object(&loader->gameObject());
  std::vector<SoundsList*> received;
  loader->OnFinishLoadingEvent.Add([&](SoundsList* list) { received.push_back(list); });
  loader->OnFinishLoadingEvent.Add(&SoundsList::OnFinishLoadingHandler);
  loader->StartLoading();
  // Three frames are enough for the load but shorter than the loader's remaining life, so its
  // object must still exist here.
  t.Step(3);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], Engine::Resources::Load<SoundsList>(SoundsList::AssetName));
  EXPECT_TRUE(SoundsList::IsInited());
  EXPECT_TRUE(object);
  t.StepSeconds(0.25);
  EXPECT_FALSE(object);
  EXPECT_EQ(received.size(), 1u);
}

TEST(SoundsListLoaderEventTest, ListenersAddedFromManyThreadsAreAllCalled) {
  SoundsListLoader::FinishLoadingEvent event;
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  // One vector per thread, so the ids need no lock and just the event itself is shared.
  std::vector<std::uint64_t> removable[4];
  for (int k = 0; k < 4; ++k)
    threads.emplace_back([&, k] {
      for (int i = 0; i < 200; ++i) {
        std::uint64_t id = event.Add([&](SoundsList*) { ++calls; });
        if (i % 2) removable[k].push_back(id);
      }
      for (std::uint64_t id : removable[k]) event.Remove(id);
    });
  // Joining first makes sure that adding and removing are finished before the event is raised.
  for (auto& th : threads) th.join();
  event.Raise(nullptr);
  // 4 threads add 200 listeners each, 800 in total, and remove the 100 with odd `i`, which leaves
  // 4 * 100 = 400 calls.
  EXPECT_EQ(calls.load(), 400);
}

}  // namespace
