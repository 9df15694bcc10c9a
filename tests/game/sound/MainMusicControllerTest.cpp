/*
 * Plays playlists through MainMusicController in simulated time. Each test scene creates a music
 * object with its own playlist, and the first controller survives scene loads while those from
 * later scenes disappear. If the new scene lists the same tracks, the current one plays on;
 * otherwise the lasting controller takes over the new list and starts at a random track. Tests
 * advance the world frame by frame and read the audio source, so their waiting times depend on the
 * clip lengths set up in the fixture.
 */
#include "engine/device/Random.h"
#include "game/sound/MainMusicController/MainMusicController.h"
#include "tests/game/sound/SoundFixture.h"

namespace {
using namespace SoundTesting;
using Engine::AudioClip;
using Engine::Ref;
using Music = SoundAndMusicTools::MainMusicController::MainMusicController;

class MainMusicControllerTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    // The waiting times in the tests are worked out from these lengths in seconds, so changing one
    // shifts them.
    for (auto [name, seconds] : {std::pair{"one", 2.0}, {"two", 3.0}, {"three", 1.5}, {"four", 2.5}})
      AddClip(t.world(), name, seconds);
  }
  static std::vector<Ref<AudioClip>> Playlist(std::initializer_list<const char*> names) {
    std::vector<Ref<AudioClip>> list;
    for (const char* n : names) list.emplace_back(Clip(n));
    return list;
  }
  // A scene holding one music object with that playlist.
  void AddScene(const std::string& name, std::vector<Ref<AudioClip>> playlist) {
    // The lambda keeps its own copy of the playlist, so every load of the scene builds the object
    // from the same list.
    t.world().Scenes().AddToBuild(name, [playlist] {
      Engine::GameObject* go = Engine::GameObject::Create("Music");
      // With play on awake switched off, a playing source means that the controller started it.
      go->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
      go->AddComponent<Music>()->musics = playlist;
    });
  }
  static std::string Playing() {
    Music* m = Music::Current();
    return m && m->Source()->isPlaying() ? m->Source()->clip()->GetName() : "";
  }
  // The tracks started over `seconds` (a new playback each), and the longest silence.
  std::vector<std::string> Listen(double seconds, double* longestGap = nullptr) {
    std::vector<std::string> heard;
    Engine::VoiceId last = 0;
    double gap = 0, longest = 0;
    for (double at = 0; at < seconds; at += Testing::TestWorld::kFrame) {
      Engine::AudioSource* source = Music::Current()->Source();
      // A new voice id marks a new playback, so a track that starts over is heard again even
      // though the clip is the same.
      if (source->isPlaying() && source->MainVoice() != last) heard.push_back(source->clip()->GetName());
      last = source->MainVoice();
      // Silent frames add up until the source plays again, which resets the sum; the longest run
      // is kept.
      gap = source->isPlaying() ? 0 : gap + Testing::TestWorld::kFrame;
      longest = std::max(longest, gap);
      t.Step();
    }
    if (longestGap) *longestGap = longest;
    return heard;
  }
};

TEST_F(MainMusicControllerTest, APlaylistPlaysInOrderAndStartsOverWithAtMostASecondBetweenTracks) {
  AddScene("A", Playlist({"one", "two", "three"}));
  t.world().Scenes().Load(0);
  double gap = 0;
  // Without gaps the first three tracks take 6.5 s and the second "one" ends at 8.5 s, which
  // leaves 3 s for the four gaps before the second "two". A sixth track could start at 11.5 s at
  // the earliest, just outside the window.
  std::vector<std::string> heard = Listen(11.5, &gap);
  EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three", "one", "two"}));
  EXPECT_LE(gap, 1.0 + 1e-6);
  EXPECT_TRUE(Music::Current()->gameObject().SurvivesSceneLoads());
}

TEST_F(MainMusicControllerTest, TheSamePlaylistInAnotherSceneKeepsTheTrackGoing) {
  AddScene("A", Playlist({"one", "two", "three"}));
  // The same three tracks in another order, so playlists are compared by content and not by
  // sequence.
  AddScene("B", Playlist({"three", "one", "two"}));
  t.world().Scenes().Load(0);
  t.StepSeconds(0.5);
  Music* lasting = Music::Current();
  Engine::VoiceId voice = lasting->Source()->MainVoice();
  t.world().Scenes().Load(1);
  t.Step();
  EXPECT_EQ(Music::Current(), lasting);
  // An unchanged voice id shows that the track was not restarted; comparing clips alone would miss
  // that.
  EXPECT_EQ(lasting->Source()->MainVoice(), voice);
  EXPECT_EQ(t.world().FindObjectsOfType<Music>().size(), 1u);
}

TEST_F(MainMusicControllerTest, ANewPlaylistStartsAtARandomTrackAndIsKeptAfterItsObjectHasGone) {
  AddScene("A", Playlist({"one", "two", "three"}));
  AddScene("B", Playlist({"four", "two"}));
  t.world().Scenes().Load(0);
  Music* lasting = Music::Current();
  EXPECT_EQ(lasting->ActiveMusicIndex(), 0);
  // The seed makes the pick repeatable, but the checks below accept either track and do not rely
  // on it.
  Engine::Random::InitState(7);
  t.world().Scenes().Load(1);
  t.Step(2);
  EXPECT_EQ(t.world().FindObjectsOfType<Music>().size(), 1u);
  // The object that brought this list is already gone, so the lasting controller must hold the
  // list itself.
  EXPECT_EQ(lasting->musics, Playlist({"four", "two"}));
  std::string started = Playing();
  EXPECT_TRUE(started == "four" || started == "two") << started;
  // The lasting controller's own position (0) was not moved by the random pick: next is track 1.
  EXPECT_EQ(lasting->ActiveMusicIndex(), 0);
  // Either pick is over by now: "four" ends after 2.5 s and "two" after 3 s, plus at most a second
  // of silence. Track 1 then plays for 3 s, so it is still running.
  t.StepSeconds(4.2);
  EXPECT_EQ(Playing(), "two");
}

TEST_F(MainMusicControllerTest, ReplayPicksARandomTrackAndTheNextOneFollowsIt) {
  AddScene("A", Playlist({"one", "two", "three", "four"}));
  t.world().Scenes().Load(0);
  Music::Replay();
  int k = Music::Current()->ActiveMusicIndex();
  // The successor is worked out from the index as Replay leaves it and wraps around: after index 3
  // comes index 0.
  std::string expected = Music::Current()->musics[static_cast<std::size_t>((k + 1) % 4)]->GetName();
  // One whole clip plus slightly more than the longest allowed gap, so the next track has begun.
  t.StepSeconds(Music::Current()->Source()->clip()->length() + 1.05);
  EXPECT_EQ(Playing(), expected);
}

TEST_F(MainMusicControllerTest, WithoutAControllerReplayVolumeAndSpeedDoNothing) {
  // No scene is loaded yet, so there is no current controller and these calls must return without
  // creating one.
  Music::Replay();
  Music::SetVolume(0.2f);
  Music::SetSpeed(1.5f);
  EXPECT_EQ(Music::Current(), nullptr);
  AddScene("A", {});
  t.world().Scenes().Load(0);
  t.StepSeconds(2.5);
  EXPECT_EQ(Playing(), "");  // an empty playlist plays nothing and never fails
  // Now a controller exists, and the same calls reach its source even though the playlist is empty
  // and nothing is playing.
  Music::SetSpeed(1.5f);
  Music::SetVolume(0.2f);
  EXPECT_FLOAT_EQ(Music::Current()->Source()->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(Music::Current()->Source()->volume(), 0.2f);
}

}  // namespace
