/*
 * Checks the sound library on its own and then the sounds the game plays. The first two tests
 * install the sound content from a folder, one filled by the synthesiser and one empty.
 * GameSoundsTest runs the real scene on a RecordingBackend, which notes the data of each clip as
 * it starts and leaves the rest to a silent backend. Its tests act as a player would and then use
 * Started to count how often a named clip was played, so a sound that is missing or played twice
 * shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/sound/SoundContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/extras/SettingsOpener.h"
#include "game/extras/SettingsPopup.h"
#include "game/extras/VolumeControls.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/WinPopup.h"
#include "game/popups/PopupSystem.h"
#include "game/sound/MainMusicController/MainMusicController.h"
#include "game/sound/SoundControllerAsset/SoundController.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"
#include "tests/support/GameFixture.h"
#include "tools/synth/OggVorbis.h"
#include "tools/synth/SoundBank.h"

namespace {
using Engine::AudioData;
using Engine::VoiceId;
using SoundAndMusicTools::VolumeControls;
using SoundAndMusicTools::SoundsDataBaseScript::SoundsList;
using Music = SoundAndMusicTools::MainMusicController::MainMusicController;

TEST(SoundContentTest, TheLibraryNamesEveryEffectWithItsRenderedClipAndTheMusicHasThreeTracks) {
  Testing::TempDir sounds;
  // The files are made here, so the test does not depend on sounds built beforehand. Effects are
  // rendered in full, while each music track is just half a second of stereo, enough to check its
  // length.
  for (const auto& spec : Synth::SoundBank()) {
    if (spec.music)
      Synth::WriteOggVorbis(sounds.path() / (spec.name + ".ogg"), Synth::Stereo(0.5));
    else
      Synth::WriteWav(sounds.path() / (spec.name + ".wav"), Synth::RenderSound(spec.name));
  }
  Testing::TestWorld t;
  Content::Sound::InstallSoundContent(t.world(), sounds.path());
  SoundsList::Init();
  // The lists must be equal, so an effect with no entry fails as surely as an entry with no
  // effect.
  EXPECT_EQ(SoundsList::AllNames(), Content::Sound::EffectNames());
  for (const std::string& name : Content::Sound::EffectNames()) {
    SCOPED_TRACE(name);
    const auto* item = SoundsList::Get(name);
    ASSERT_TRUE(item && item->Audio);
    EXPECT_FALSE(item->IsLoop);
    // The length is frames over sample rate. The rate is cast to double, because a whole-number
    // division would cut the fraction off and every short effect would come out as zero seconds.
    EXPECT_NEAR(item->Audio->length(), Synth::RenderSound(name).Frames() / double(Synth::kSampleRate), 1e-3);
  }
  Engine::GameObject* music = Content::Sound::MakeMusic();
  const auto& tracks = music->GetComponent<Music>()->musics;
  ASSERT_EQ(tracks.size(), 3u);
  for (const auto& track : tracks) {
    // Streamed from its file: no samples held, the length read from the file alone.
    EXPECT_TRUE(track->Data()->Streamed());
    // A streamed track must give its length without decoding, which the empty sample list proves.
    EXPECT_TRUE(track->Data()->samples.empty());
    EXPECT_NEAR(track->length(), 0.5, 1e-3);
  }
}

TEST(SoundContentTest, MissingSoundFilesAreReportedOnceAndTheGameGoesOnSilently) {
  Testing::TempDir empty;
  Testing::TestWorld t;
  Engine::LogCapture log;
  Content::Sound::InstallSoundContent(t.world(), empty.path());
  Content::Sound::MakeMusic();
  // The second call is deliberate: it must neither add another music object nor repeat the
  // warning.
  Content::Sound::MakeMusic();
  SoundAndMusicTools::SoundControllerAsset::SoundController::Play2D("grass_cut");
  t.Step(3);
  // Exactly one, so a missing file neither goes unnoticed nor fills the log each time it is
  // wanted.
  EXPECT_EQ(log.Count("music_meadow.ogg is missing"), 1);
  EXPECT_EQ(log.Count("grass_cut.wav is missing"), 1);
  EXPECT_EQ(t.world().FindObjectsOfType<Music>().size(), 1u);
}

// Records which clip each playback started with, and plays silently.
class RecordingBackend final : public Engine::IAudioBackend {
 public:
  // Holds addresses used only for comparison and never followed, so an entry does no harm if its
  // clip has been freed.
  std::vector<const AudioData*> started;
  Engine::NullAudioBackend silent;
  VoiceId Start(std::shared_ptr<const AudioData> data, const Engine::VoiceParams& p, double at) override {
    // Noted before the move on the next line, which leaves the pointer empty.
    started.push_back(data.get());
    return silent.Start(std::move(data), p, at);
  }
  void Stop(VoiceId v) override { silent.Stop(v); }
  void SetPaused(VoiceId v, bool p) override { silent.SetPaused(v, p); }
  void Update(VoiceId v, const Engine::VoiceParams& p) override { silent.Update(v, p); }
  void Seek(VoiceId v, double s) override { silent.Seek(v, s); }
  bool IsActive(VoiceId v) const override { return silent.IsActive(v); }
  double Position(VoiceId v) const override { return silent.Position(v); }
  void SetMasterVolume(float v) override { silent.SetMasterVolume(v); }
  void Advance(double s) override { silent.Advance(s); }
};

// The real game scene with short stand-in clips, on a backend that records what was played.
class GameSoundsTest : public ::testing::Test {
 protected:
  // The first swipe right mows two cells and stops at the edge; the cell below the start is left.
  GameSoundsTest() : game("level\t1\r\nS\t1\t1\r\n1\t\t\r\n") {
    auto recording = std::make_unique<RecordingBackend>();
    // Taken before the audio system becomes the owner, so that the tests can still read the
    // record.
    backend = recording.get();
    // Installed before the scene starts; otherwise the music's first playback would go to another
    // backend and be missed.
    world().Service<Engine::AudioSystem>().SetBackend(std::move(recording));
    for (const auto* names : {&Content::Sound::EffectNames(), &Content::Sound::MusicNames()})
      for (const std::string& name : *names) {
        // A music clip lasts 20 seconds, so it does not run out in the middle of a test. An effect
        // lasts a quarter of a second.
        double seconds = name.rfind("music_", 0) == 0 ? 20 : 0.25;
        // The name and length are captured by value, because the clip may be made later, when the
        // loop variables are gone.
        world().Assets().AddAsset(Content::Sound::ClipPath(name), [name, seconds] {
          // At 100 samples a second this makes 2000 frames for music and 25 for an effect, enough
          // for the timing to be right at little cost.
          return Engine::AudioClip::Create(name, static_cast<int>(seconds * 100), 1, 100);
        });
      }
    game.StartGameScene();
    game.test().Step(2);
  }
  Engine::World& world() { return game.test().world(); }
  // Counts by the address of the clip's data, not by name. This works as long as Load returns the
  // same clip that the game played; a clip never started gives 0.
  int Started(const std::string& name) {
    auto* clip = Engine::Resources::Load<Engine::AudioClip>(Content::Sound::ClipPath(name));
    return static_cast<int>(std::count(backend->started.begin(), backend->started.end(), clip->Data().get()));
  }
  PlayerScripts::PlayerObject& Piece() { return *Engine::FindObjectOfType<GameLogic::GameController>()->Player(); }
  void Swipe(GameLogic::LevelLogic::Enums::Direction d) {
    // Waits until the piece is ready for a swipe, so that one made while it cannot move is not
    // lost.
    game.test().StepUntil([&] { return Piece().CanMove() && !Piece().IsMoving(); }, 100);
    ::Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(d);
    // The run needs this frame to begin. Without it the piece would not be moving yet and the wait
    // below would end at once.
    game.test().Step();
    game.test().StepUntil([&] { return !Piece().IsMoving(); }, 100);
  }

  Testing::GameFixture game;
  RecordingBackend* backend = nullptr;
};

TEST_F(GameSoundsTest, TheMusicStartsWithTheScene) {
  // One playback after the set-up's frames: the music has started and has not been started again.
  EXPECT_EQ(Started("music_meadow"), 1);
  ASSERT_TRUE(Music::Current());
  EXPECT_FLOAT_EQ(Music::Current()->Source()->volume(), 0.5f);  // the asset's music volume
}

TEST_F(GameSoundsTest, AMowerRunSoundsItsStartEachMowedCellAndItsStop) {
  Swipe(GameLogic::LevelLogic::Enums::Direction::Right);
  EXPECT_EQ(Started("run_start"), 1);
  // The run crosses two grass cells and each gives its own cut. The start cell holds the mower and
  // gives none.
  EXPECT_EQ(Started("grass_cut"), 2);
  EXPECT_EQ(Started("stop_bump"), 1);
  Swipe(GameLogic::LevelLogic::Enums::Direction::Left);  // back over mowed grass: nothing to cut
  EXPECT_EQ(Started("run_start"), 2);
  EXPECT_EQ(Started("grass_cut"), 2);
}

// The win comes only with the last swipe. Right mows two cells, Left brings the mower back, Top
// meets the edge with no cell above, and Down mows the cell below the start.
TEST_F(GameSoundsTest, TheWinPopupOpensWithTheFanfareAndItsButtonTapsAndCloses) {
  using GameLogic::LevelLogic::Enums::Direction;
  Swipe(Direction::Right);
  Swipe(Direction::Left);
  Swipe(Direction::Top);
  Swipe(Direction::Down);
  WinPopup* popup = nullptr;
  game.test().StepUntil(
      [&] {
        // Fetched again on each step, since the popup does not exist until the win has been
        // handled.
        popup = PopupSystemAsset::Core::Scripts::PopupSystem::Instance()->GetActivePopup<WinPopup>();
        return popup && popup->IsAvailableForBackPressing();
      },
      300);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Started("win"), 1);
  EXPECT_EQ(Started("popup_close"), 0);
  auto* button = popup->gameObject().GetComponentInChildren<Engine::UI::Button>();
  ASSERT_TRUE(button);
  // What the event system does with a click: every click handler of the object hears it.
  for (auto* handler : button->gameObject().GetComponents<Engine::UI::IPointerClickHandler>())
    handler->OnPointerClick(Engine::UI::PointerEventData{});
  EXPECT_EQ(Started("tap"), 1);
  // Counted with no frame in between, so the closing sound belongs to the press and not to the end
  // of the closing.
  EXPECT_EQ(Started("popup_close"), 1);
  game.test().StepSeconds(2);
  EXPECT_EQ(Started("popup_close"), 1);  // not again when it has closed
}

TEST_F(GameSoundsTest, TheSettingsPopupSoundsItsOpeningAndItsClosing) {
  auto* opener = Engine::FindObjectOfType<MainScripts::SettingsOpener>();
  ASSERT_TRUE(opener);
  opener->Open();
  MainScripts::SettingsPopup* popup = nullptr;
  game.test().StepUntil(
      [&] {
        popup = PopupSystemAsset::Core::Scripts::PopupSystem::Instance()->GetActivePopup<MainScripts::SettingsPopup>();
        return popup && popup->IsAvailableForBackPressing();
      },
      300);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Started("popup_open"), 1);
  popup->PressNo();  // what its close button and the back key do
  // As with the win popup, the sound comes with the request to close; the two seconds that follow
  // check that the end of the closing adds no other.
  EXPECT_EQ(Started("popup_close"), 1);
  game.test().StepSeconds(2);
  EXPECT_EQ(Started("popup_close"), 1);
  EXPECT_EQ(Started("popup_open"), 1);
}

TEST_F(GameSoundsTest, TheMKeyMutesAndUnmutesEffectsAndMusic) {
  auto& input = world().Service<Engine::Input>();
  // The key goes in through the input service and is released in a later frame, so that the next
  // press counts as a new one.
  input.PushKey(Engine::Key::M, true);
  game.test().Step();
  input.PushKey(Engine::Key::M, false);
  game.test().Step();
  EXPECT_TRUE(VolumeControls::Muted());
  EXPECT_FLOAT_EQ(Music::Current()->Source()->volume(), 0.0f);
  input.PushKey(Engine::Key::M, true);
  game.test().Step();
  EXPECT_FALSE(VolumeControls::Muted());
  // The volume returns to the asset's own value and not to full, so muting has not overwritten it.
  EXPECT_FLOAT_EQ(Music::Current()->Source()->volume(), 0.5f);
}

}  // namespace
