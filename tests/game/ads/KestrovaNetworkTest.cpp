#include <gtest/gtest.h>

#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "game/ads/networks/KestrovaBadges.h"
#include "game/ads/networks/KestrovaNetwork.h"
#include "game/ads/networks/NetworksFactory.h"
#include "game/sdk/bridge/ButtonPicture.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/PublisherSdkStandIn.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using Engine::Texture2D;
using Kestrova::AdNetwork;
using Kestrova::KestrovaNetwork;
namespace Badges = Kestrova::KestrovaBadges;

// The cast is to a reference, so a wrapper of another type throws std::bad_cast and fails the test
// instead of giving a null pointer.
KestrovaNetwork& Publisher() {
  return dynamic_cast<KestrovaNetwork&>(Kestrova::NetworksFactory::GetWrapperFor(AdNetwork::KestrovaAds));
}

// The publisher's SDK stand-in behind a bridge on the SDK object, as in the game.
class KestrovaNetworkTest : public ::testing::Test, public Testing::AdsWorld {
 protected:
  KestrovaNetworkTest() {
    Platform::InstallNativeStandIns(t.world());
    Content::Sdk::InstallSdkContent(t.world().Assets());
    UseTokens(Testing::kInterstitialUnit, Testing::kRewardedUnit);
    bridge = Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME)->AddComponent<Kestrova::KestrovaAds>();
  }
  Platform::Native::PublisherSdkStandIn& Sdk() { return t.world().Service<Platform::Native::PublisherSdkStandIn>(); }
  Kestrova::KestrovaAds* bridge;
};

TEST_F(KestrovaNetworkTest, InterstitialStartsTheBridgeLoadsAndShows) {
  KestrovaNetwork& network = Publisher();
  network.OnBeginLoadInterstitial();  // not enabled yet: nothing
  EXPECT_FALSE(Sdk().IsStarted());
  network.OnInitInterstitial();
  network.OnBeginLoadInterstitial();
  network.OnBeginLoadInterstitial();  // a rebuilt wrapper loads again
  EXPECT_TRUE(Sdk().IsStarted());
  EXPECT_TRUE(log.Contains("KestrovaAds CacheAdObject"));
  ASSERT_TRUE(network.IsInterstitialReady());
  int closed = 0;
  // Counts closes, so a close reported twice would fail as well as a missing one.
  bridge->OnAdClosed.Add([&] { ++closed; });
  network.ShowInterstitial();
  EXPECT_TRUE(Sdk().IsShowing());
  EXPECT_FALSE(network.IsInterstitialReady());
  Sdk().CloseInterstitial();
  t.Step(2);
  EXPECT_EQ(closed, 1);
}

// One row of the badge table: the screen side and picture height given to BadgeFor, and the badge
// expected back.
struct BadgeCase {
  int screenSide;
  int pictureHeight;
  const char* badge;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadgeCase. A failing case then prints as 1080x186.
void PrintTo(const BadgeCase& c, std::ostream* os) { *os << c.screenSide << "x" << c.pictureHeight; }

class BadgeChoice : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(BadgeChoice, FollowsScreenAndPictureSize) {
  EXPECT_STREQ(KestrovaNetwork::BadgeFor(GetParam().screenSide, GetParam().pictureHeight), GetParam().badge);
}

// The numbers beside the rows are side times height, which decides the badge. Both limits are
// exclusive: 1001 x 200 = 200200 gets the largest badge while exactly 200000 gets the middle one,
// and 100200 gets the middle one while exactly 100000 gets the smallest.
INSTANTIATE_TEST_SUITE_P(Sizes, BadgeChoice,
                         ::testing::Values(BadgeCase{1080, 186, Badges::IconWH1024},  // 200880
                                           BadgeCase{1001, 200, Badges::IconWH1024},  // 200200
                                           BadgeCase{1000, 200, Badges::IconWH720},   // 200000
                                           BadgeCase{1002, 100, Badges::IconWH720},   // 100200
                                           BadgeCase{1000, 100, Badges::IconWH480},   // 100000
                                           BadgeCase{540, 64, Badges::IconWH480}),
                         [](const auto& info) {
                           // Test names may hold only letters and digits here and must be unique,
                           // so two rows with the same side and height would clash.
                           return "Screen" + std::to_string(info.param.screenSide) + "Picture" +
                                  std::to_string(info.param.pictureHeight);
                         });

TEST(KestrovaBadges, AreThePicturesOfTheirNames) {
  struct Expected {
    const char* base64;
    int width, height;
  };
  for (Expected e : {Expected{Badges::IconWH480, 35, 18}, Expected{Badges::IconWH720, 50, 25},
                     Expected{Badges::IconWH1024, 60, 30}}) {
    auto badge = Kestrova::LoadButtonPicture(e.base64);
    // Stops the test before a null badge is dereferenced below.
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->width(), e.width);
    EXPECT_EQ(badge->height(), e.height);
  }
}

TEST(KestrovaBadges, StampGoesTopLeftAndIsSkippedOnSmallPictures) {
  Testing::TestWorld t;
  auto badge = Kestrova::LoadButtonPicture(Badges::IconWH480);
  Texture2D picture(80, 40);
  ASSERT_TRUE(KestrovaNetwork::StampBadge(picture, *badge));
  // Row 0 is the bottom of the picture, so the top-left block starts at 40 - 18 = 22 and covers
  // rows 22 to 39 and columns 0 to 34.
  EXPECT_EQ(picture.GetPixels(0, 40 - badge->height(), badge->width(), badge->height()), badge->GetPixels());
  EXPECT_EQ(picture.GetPixel(40, 5).a, 0);  // the rest untouched

  // The badge is 35 x 18, so the sizes are one column too narrow, one row too low, and too small
  // both ways. A refused stamp must leave the version alone as well as the pixels.
  for (auto [w, h] : {std::pair{34, 40}, std::pair{80, 17}, std::pair{1, 1}}) {
    Texture2D small(w, h);
    auto before = small.GetPixels();
    auto version = small.Version();
    EXPECT_FALSE(KestrovaNetwork::StampBadge(small, *badge));
    EXPECT_EQ(small.GetPixels(), before);
    EXPECT_EQ(small.Version(), version);
  }
}

TEST_F(KestrovaNetworkTest, CrossPromotionButtonIsStampedShownAndReplaced) {
  KestrovaNetwork& network = Publisher();
  network.OnInitNative();
  EXPECT_TRUE(network.IsSupported());
  // With nothing loaded the returned action is empty, and the null targets do not matter.
  EXPECT_FALSE(network.ShowNative(nullptr, nullptr));
  network.LoadNative();
  t.Step(2);
  ASSERT_TRUE(network.IsNativeLoaded());

  auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
  auto* icon = Engine::GameObject::Create("Icon", &canvas->gameObject())->AddComponent<Engine::UI::Image>();
  // Put there only so the test can see that showing the button removes it.
  icon->gameObject().AddComponent<Engine::BoxCollider2D>();
  auto* label = Engine::GameObject::Create("Label", &canvas->gameObject())->AddComponent<Engine::UI::Text>();
  Kestrova::Action open = network.ShowNative(icon, label);
  ASSERT_TRUE(open);
  EXPECT_EQ(label->text, "Mow more lawns");
  ASSERT_NE(icon->sprite.Get(), nullptr);
  // The badge sits in the picture's top-left corner.
  const Texture2D& picture = *icon->sprite.Get()->texture;
  // Picks the badge from the shorter screen side and the picture's height, so the check holds for
  // whatever screen size the world has.
  auto badge = Kestrova::LoadButtonPicture(
      KestrovaNetwork::BadgeFor(std::min(Engine::Screen::width(), Engine::Screen::height()), picture.height()));
  EXPECT_EQ(picture.GetPixels(0, picture.height() - badge->height(), badge->width(), badge->height()),
            badge->GetPixels());
  // Showing uses up the loaded button, so none is ready until the next one arrives in the frames
  // stepped below.
  EXPECT_FALSE(network.IsNativeLoaded());
  t.Step(2);
  EXPECT_EQ(icon->gameObject().GetComponent<Engine::BoxCollider2D>(), nullptr);
  EXPECT_TRUE(network.IsNativeLoaded());  // the next one was asked for at once
}

}  // namespace
