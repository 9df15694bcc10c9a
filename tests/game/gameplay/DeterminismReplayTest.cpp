// A fixed list of mouse drags played through the whole game — boot, consent already answered,
// the game scene, the win popups — on the manual clock, over three levels. The state after every
// swipe (level index, mowed cells, the piece's position, the save's text) is folded into one
// hash that must come out the same on every run and every machine. When a change is meant to
// alter play (a new level rule, a different save field), run this test with
// LAWNSLIDE_REPLAY_TRACE=1, check the state it prints after every swipe and take the new hash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/flow/LoadingCanvas.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/WinPopup.h"
#include "game/level/LevelCells/IWalkableCell.h"
#include "game/level/LevelCells/LevelCell.h"
#include "game/level/LevelController.h"
#include "game/localisation/Localizator.h"
#include "game/popups/PopupSystem.h"
#include "game/save/facade/PlayerData.h"
#include "game/save/json/SaveJson.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::PlayerData::PlayerData;
using GameLogic::GameController;
using PopupSystemAsset::Core::Scripts::PopupSystem;

// Three small levels whose solutions need turns, blocked swipes and runs that stop at barriers.
// Three small levels whose solutions need turns and runs that stop at barriers (rows from the
// bottom up: the file's first row is row 0).
const char* kLevels =
    "level\t1\r\n"
    "S\t1\t1\r\n"
    "B\tB\t1\r\n"
    "level\t2\r\n"
    "1\t1\t1\r\n"
    "1\tB\t1\r\n"
    "S\t1\t1\r\n"
    "level\t3\r\n"
    "1\t1\t1\tB\r\n"
    "1\tB\t1\t1\r\n"
    "S\t1\t1\t1";

// Screen directions of the drags, in order: each level opens with one against the edge, which
// changes nothing and must go on changing nothing.
const char kSwipes[] =
    "LRU"
    "URDLU"
    "LRDLDLU";

// Taken from a run of this test; see the comment at the top before changing it.
constexpr std::uint64_t kExpectedHash = 3627693493091610459ull;

std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 1469598103934665603ull) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

Engine::Vector2 ScreenDirection(char swipe) {
  switch (swipe) {
    case 'R':
      return {1, 0};
    case 'L':
      return {-1, 0};
    case 'U':
      return {0, 1};
    default:
      return {0, -1};
  }
}

class Replay {
 public:
  explicit Replay(const std::filesystem::path& data) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(data.string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Engine::PlayerPrefs::SetString(std::string(Kestrova::Localizator::FORCE_LANG_KEY), "English");
    Engine::PlayerPrefs::SetInt("userAge", 30);  // consent answered before: no dialog
    Engine::PlayerPrefs::SetInt("CanShowPersonalizedAds", 1);
    Content::InstallGame(t.world());
    t.world().Assets().AddText("levels/levels", kLevels);
    t.world().Scenes().Load(0);
    // Ready once the loading overlay, which takes every pointer while it fades, has gone.
    t.StepUntil(
        [] {
          return Engine::FindObjectOfType<GameController>() != nullptr &&
                 Engine::FindObjectOfType<Game::Scripts::InitSceneScripts::LoadingCanvas>() == nullptr;
        },
        600);
  }
  ~Replay() { PlayerData::Destroy(); }

  PlayerScripts::PlayerObject* Piece() {
    auto* game = Engine::FindObjectOfType<GameController>();
    return game ? game->Player() : nullptr;
  }

  // A left-button drag from the screen's centre, one step per frame, as the mouse reports it.
  void Drag(char swipe) {
    auto& input = t.world().Service<Engine::Input>();
    Engine::Vector2 at{static_cast<float>(Engine::Screen::width()) / 2,
                       static_cast<float>(Engine::Screen::height()) / 2};
    input.PushMouseMove(at);
    input.PushMouseButton(Engine::MouseButton::Left, true);
    for (int step = 0; step < 2; ++step) {
      t.Step();
      at = at + ScreenDirection(swipe) * 40;
      input.PushMouseMove(at);
    }
    t.Step();
    input.PushMouseButton(Engine::MouseButton::Left, false);
    t.Step();
  }

  // A left-button click on the centre of a button.
  void Click(const Engine::UI::Button& button) {
    auto& input = t.world().Service<Engine::Input>();
    input.PushMouseMove(button.GetComponent<Engine::UI::RectTransform>()->ScreenRect().Center());
    input.PushMouseButton(Engine::MouseButton::Left, true);
    t.Step();
    input.PushMouseButton(Engine::MouseButton::Left, false);
    t.Step();
  }

  // Waits until the piece may take a swipe; a win on the way is answered by pressing the
  // popup's button once it is fully open.
  bool AwaitReady() {
    return t.StepUntil(
        [&] {
          auto* popup = PopupSystem::Instance()->GetActivePopup<WinPopup>();
          if (popup && popup->IsAvailableForBackPressing()) {
            for (auto* button : popup->gameObject().GetComponentsInChildren<Engine::UI::Button>()) {
              if (button->IsInteractable()) Click(*button);
              break;
            }
            return false;
          }
          auto* piece = Piece();
          return piece && piece->CanMove() && !piece->IsMoving();
        },
        600);
  }

  // Everything a swipe may change, as text.
  std::string State() {
    std::string state = "level " + std::to_string(PlayerData::DataProgress()->CurrentLevelIndex()) + "; mowed";
    auto* levels = Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>();
    const auto& grid = *levels->Generator()->ActualLevel();
    for (int x = 0; x < grid.Columns(); ++x) {
      for (int y = 0; y < grid.Rows(); ++y) {
        auto* cell = grid(x, y);
        auto* walkable = cell ? cell->AsWalkable() : nullptr;
        if (walkable && !walkable->CanFill()) state += " " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    Engine::Vector3 at = Piece()->transform().position();
    char position[64];
    std::snprintf(position, sizeof position, "; piece %.3f %.3f %.3f; save ", at.x, at.y, at.z);
    PlayerData::Save(false);
    return state + position + CoreScripts::Saves::WriteTaggedJson(PlayerData::GetSaveManager()->SaveData);
  }

  Testing::TestWorld t;
};

TEST(DeterminismReplay, AFixedListOfSwipesEndsInTheSameStateEveryTime) {
  Testing::TempDir data;
  Replay replay(data.path());
  ASSERT_NE(replay.Piece(), nullptr) << "the game scene did not start";
  std::uint64_t hash = Fnv1a("");
  std::string last;
  for (char swipe : std::string(kSwipes)) {
    ASSERT_TRUE(replay.AwaitReady()) << "the piece never became ready before swipe " << swipe;
    replay.Drag(swipe);
    replay.t.Step(2);  // a run starts within the frame after the drag
    ASSERT_TRUE(replay.t.StepUntil([&] { return !replay.Piece()->IsMoving(); }, 600));
    last = replay.State();
    hash = Fnv1a(last, hash);
    if (std::getenv("LAWNSLIDE_REPLAY_TRACE"))
      std::printf("%c -> %s\n", swipe, last.substr(0, last.find("; save")).c_str());
  }
  EXPECT_EQ(PlayerData::DataProgress()->CurrentLevelIndex(), 3) << "the swipes should win all three levels";
  EXPECT_EQ(hash, kExpectedHash) << "final state: " << last;
}

}  // namespace
