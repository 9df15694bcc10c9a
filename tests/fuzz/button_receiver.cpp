// The cross-promotion button the native side sends: JSON with a text and a Base64 PNG picture.
// The first byte picks where the rest of the input goes:
//   0: the whole message, as the native side would send it,
//   1: the picture's PNG bytes (Base64-encoded and wrapped in a message here first), so the
//      picture checks and the PNG decoder see arbitrary bytes.
// A delivered button always has its text, and a picture within the size limit or none.
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/Texture2D.h"
#include "game/save/storage/StoreCipher.h"
#include "game/sdk/bridge/ButtonPicture.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

struct Scene {
  Engine::ManualClock clock;
  Engine::World world{clock};
  Kestrova::KestrovaAds* ads = nullptr;
  Scene() {
    Engine::BuildScope scope;
    ads = Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME)->AddComponent<Kestrova::KestrovaAds>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  if (size == 0) return 0;
  static Scene scene;
  std::string_view rest = Fuzz::Text(data + 1, size - 1);
  std::string message;
  if (data[0] % 2 == 0) {
    message = std::string(rest);
  } else {
    nlohmann::json wrapped = {{"text", "Mow more"}, {"image", CoreScripts::Saves::StoreCipher::Base64Encode(rest)}};
    message = wrapped.dump();
  }
  int delivered = 0;
  scene.ads->onButtonLoadedCallback = [&](const Kestrova::KestrovaButton& button) {
    ++delivered;
    if (data[0] % 2 == 1) FUZZ_CHECK(button.Text == "Mow more");
    if (button.Texture) {
      FUZZ_CHECK(button.Texture->width() >= 1 && button.Texture->width() <= Kestrova::MaxButtonPictureSide);
      FUZZ_CHECK(button.Texture->height() >= 1 && button.Texture->height() <= Kestrova::MaxButtonPictureSide);
      FUZZ_CHECK(button.GetSprite() != nullptr);
    }
  };
  scene.ads->ButtonReceiver(message);
  FUZZ_CHECK(delivered <= 1);
  if (data[0] % 2 == 1) FUZZ_CHECK(delivered == 1);
  return 0;
}
