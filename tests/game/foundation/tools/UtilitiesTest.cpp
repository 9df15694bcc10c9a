// The object pool, the link button and the two-image toggle.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/UI.h"
#include "game/foundation/utilities/ObjectPool.h"
#include "game/foundation/utilities/OpenUrl.h"
#include "game/foundation/utilities/ToggleObjectActivity.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;

// Registers the Coin template that the pools copy. The link tests derive from this fixture too,
// for its world and silenced console.
class PoolAndLinkTest : public ::testing::Test {
 protected:
  PoolAndLinkTest() {
    Log::SetConsoleEnabled(false);
    t.world().Assets().AddTemplate("Coin", [](GameObject* parent) { return GameObject::Create("Coin", parent); });
  }
  Utilities::ObjectPool* MakePool(int size, bool withContainer) {
    // The pool fills itself when this scope closes, not inside AddComponent. That is why size,
    // template and container can still be set below and the pool returned is already full.
    BuildScope scope;
    GameObject* go = GameObject::Create("Pool");
    auto* pool = go->AddComponent<Utilities::ObjectPool>();
    pool->poolSize = size;
    pool->templateObject = Resources::Load<Template>("Coin");
    if (withContainer) pool->containerTransform = &GameObject::Create("Container")->transform();
    return pool;
  }
  Testing::TestWorld t;
};

TEST_F(PoolAndLinkTest, PoolMakesInactiveCopiesUnderItsContainer) {
  auto* pool = MakePool(3, true);
  ASSERT_EQ(pool->PoolList().size(), 3u);
  Transform* container = pool->containerTransform.Get();
  for (const auto& copy : pool->PoolList()) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), container);
  }
}

TEST_F(PoolAndLinkTest, PoolWithoutAContainerMakesRootCopiesThenUsesItself) {
  auto* pool = MakePool(1, false);
  // The order matters: the copies are made while no container is set, so they sit at the root, and
  // only then does the pool adopt its own transform. Objects hidden later go under the pool.
  EXPECT_EQ(pool->PoolList()[0]->transform().parent(), nullptr) << "no parent while none was set";
  EXPECT_EQ(pool->containerTransform.Get(), &pool->transform());
  GameObject* coin = pool->GetNewObject();
  pool->HideObject(coin);
  EXPECT_EQ(coin->transform().parent(), &pool->transform());
}

TEST_F(PoolAndLinkTest, PoolGrowsWhenEmptyAndReusesHiddenObjects) {
  auto* pool = MakePool(2, true);
  GameObject* a = pool->GetNewObject();
  GameObject* b = pool->GetNewObject();
  // The pool was built with two copies, so this third request has to create one.
  GameObject* c = pool->GetNewObject();
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(pool->PoolList().size(), 3u) << "grows without limit";
  for (GameObject* go : {a, b, c}) {
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform().parent(), nullptr) << "handed out at the scene's root";
  }
  pool->HideObject(b);
  EXPECT_FALSE(b->activeSelf());
  // Hiding undoes both effects of handing out: the object is deactivated and goes back under the
  // container.
  EXPECT_EQ(b->transform().parent(), pool->containerTransform.Get());
  EXPECT_EQ(pool->GetNewObject(), b) << "a hidden object is the next one handed out";
  EXPECT_EQ(pool->PoolList().size(), 3u);
  pool->HideObject(nullptr);  // nothing to hide
}

TEST_F(PoolAndLinkTest, PoolDropsCopiesDestroyedElsewhere) {
  auto* pool = MakePool(1, true);
  GameObject* a = pool->GetNewObject();
  Destroy(a);
  t.Step();
  GameObject* b = pool->GetNewObject();
  EXPECT_TRUE(IsLive(b));
  // The destroyed copy leaves the list and a new one takes its place; a stale entry would make the
  // size 2.
  EXPECT_EQ(pool->PoolList().size(), 1u);
}

TEST_F(PoolAndLinkTest, PoolWithoutATemplateSaysSo) {
  t.ExpectFrameExceptions();
  LogCapture log;
  {
    // The inner block closes the build scope before the log is checked, since the error is
    // reported only once the pool starts.
    BuildScope scope;
    auto* pool = GameObject::Create("Pool")->AddComponent<Utilities::ObjectPool>();
    pool->poolSize = 2;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "A prefab is null!"));
}

class OpenUrlTest : public PoolAndLinkTest {
 protected:
  OpenUrlTest() {
    // Stands in for the platform's browser: it records each address and reports success.
    t.world().Service<UrlOpener>().SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  Utilities::OpenUrl* MakeLink(const std::string& url) {
    BuildScope scope;
    GameObject* go = GameObject::Create("PolicyLink");
    // The member is overwritten on each call, so a press reaches the link made last. The loop over
    // several addresses relies on this.
    button = go->AddComponent<UI::Button>();
    auto* link = go->AddComponent<Utilities::OpenUrl>();
    link->targetUrl = url;
    return link;
  }
  UI::Button* button = nullptr;
  std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, AClickOpensTheAddress) {
  MakeLink("https://example.org/privacy");
  button->Press();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(OpenUrlTest, AnEmptyAddressIsLoggedWithTheObjectsName) {
  LogCapture log;
  MakeLink("");
  button->Press();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TargetUrl is null in: PolicyLink"));
}

TEST_F(OpenUrlTest, OnlyWebAddressesReachThePlatform) {
  // Four of these have a scheme other than http or https, or none at all; the fourth entry has the
  // right scheme but no host after it.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "https://", "/bin/sh"}) {
    MakeLink(url);
    button->Press();
  }
  EXPECT_TRUE(opened.empty());
  // The scheme is matched without regard to case. This call also goes straight to the link,
  // without a button press.
  MakeLink("HTTP://example.org")->ConfirmAndOpenUrl();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(OpenUrlTest, ADisabledLinkDoesNotListen) {
  auto* link = MakeLink("https://example.org");
  // Disabling must remove the click listener and enabling must add exactly one; a leftover would
  // open the address twice on the last press.
  link->SetEnabled(false);
  button->Press();
  EXPECT_TRUE(opened.empty());
  link->SetEnabled(true);
  button->Press();
  EXPECT_EQ(opened.size(), 1u) << "one listener again, not two";
}

TEST(UrlOpenerTest, WithoutAPlatformNothingOpens) {
  Testing::TestWorld t;
  LogCapture log;
  // This world has no handler installed, so the call reports failure through its result and a
  // warning.
  EXPECT_FALSE(UrlOpener::OpenURL("https://example.org"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no browser"));
}

TEST_F(PoolAndLinkTest, ToggleShowsTheBackgroundWhenOffAndTheMarkWhenOn) {
  UI::Toggle* toggle;
  Utilities::ToggleObjectActivity* swap;
  {
    BuildScope scope;
    GameObject* go = GameObject::Create("SoundToggle");
    toggle = go->AddComponent<UI::Toggle>();
    GameObject* background = GameObject::Create("Background", go);
    background->AddComponent<UI::Image>();
    // The mark is a child of the background. Switching the background object off would hide the
    // mark too, which is why the checks below look at the image components and not at whether the
    // objects are active.
    GameObject::Create("Checkmark", background)->AddComponent<UI::Image>();
    swap = go->AddComponent<Utilities::ToggleObjectActivity>();
    LogCapture log;
    // The links are still empty at this first search, so no warning is due.
    swap->FindImages();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "by hand"));
  }
  ASSERT_NE(swap->IsOffImage(), nullptr);
  ASSERT_NE(swap->IsOnImage(), nullptr);
  // A new toggle starts on, so the images must already match that state before any change is
  // signalled.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(swap->IsOffImage()->enabled());
  EXPECT_TRUE(swap->IsOnImage()->enabled());
  toggle->SetIsOn(false);
  EXPECT_TRUE(swap->IsOffImage()->enabled());
  EXPECT_FALSE(swap->IsOnImage()->enabled());
  LogCapture log;
  // A second search finds the links filled and warns with the object's name.
  swap->FindImages();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundToggle")) << "links already set: asks for a check by hand";
}

}  // namespace
