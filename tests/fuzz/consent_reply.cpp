// The consent dialog's reply, as the native side sends it to the SDK facade
// ({"showPersonalized": "1", "isEuUser": "1", "userAge": "16"} when well formed). Whatever the
// text, the consent step ends (the next scene loads), nothing escapes the message handler, and the
// privacy choices the reply left are the ones the next start reads back.
#include <filesystem>

#include "engine/Engine.h"
#include "engine/native/NativeBridge.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using Kestrova::KestrovaLocator;

// One start of the game's first scenes on the data folder: the SDK scene with the facade, then
// the scene the consent step leads to.
struct Start {
  Engine::ManualClock clock;
  Engine::World world{clock};
  explicit Start(const fs::path& data) {
    Engine::Application::SetDataPath(data.string());
    world.Scenes().AddToBuild("Sdk", [] {
      Engine::GameObject* sdk = Engine::GameObject::Create("SDK");
      sdk->AddComponent<Kestrova::KestrovaAds>();
      sdk->AddComponent<Kestrova::Analytics::AnalyticsManager>();
      sdk->AddComponent<Kestrova::KestrovaPlugin>();
    });
    world.Scenes().AddToBuild("Boot", [] {});
    world.Scenes().Load(0);
    Frames(3);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 30.0);
      world.Frame();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  const fs::path& folder = Fuzz::Scratch::Folder("consent");
  std::error_code ignored;
  fs::remove_all(folder / "data", ignored);
  fs::create_directories(folder / "data");
  KestrovaLocator::UserPrivacy left;
  {
    Start first(folder / "data");
    FUZZ_CHECK(Engine::SceneManager::GetActiveScene().buildIndex == 0);
    Engine::NativeBridge::SendMessage(Kestrova::KestrovaAds::GAME_OBJECT_NAME,
                                      Kestrova::NativeContract::ConsentDialog::OnPolicyCheckerClosed,
                                      std::string(Fuzz::Text(data, size)));
    first.Frames(3);
    FUZZ_CHECK(Engine::SceneManager::GetActiveScene().buildIndex == 1);
    left = KestrovaLocator::userPrivacyData();
  }
  Start second(folder / "data");
  const auto& read = KestrovaLocator::userPrivacyData();
  FUZZ_CHECK(read.canShowPersonalizedAds == left.canShowPersonalizedAds);
  FUZZ_CHECK(read.isEuUser == left.isEuUser);
  FUZZ_CHECK(read.userAge == left.userAge);
  return 0;
}
