/*
 * Checks the ways a popup template becomes known to the prefabs manager: timed preloading, loading
 * on first use and explicit registration. PopupRegistryTest passes its own list with mixed
 * priorities to the fixture, and Known() returns the registered names in their order of
 * registration. The last test builds a bare world instead, because the fixture would supply the
 * very template whose absence it examines.
 */
#include "engine/core/Log.h"
#include "tests/game/popups/PopupFixture.h"

namespace PopupTests {
namespace {

std::vector<std::string> Names(const std::vector<const PopupTemplate*>& templates) {
  std::vector<std::string> names;
  for (const auto* t : templates) names.push_back(t->GetName());
  return names;
}

class PopupRegistryTest : public PopupFixture {
 protected:
  // MissingPopup is deliberately listed with the template of SmallPopup, which gives the tests an
  // entry whose class does not match.
  PopupRegistryTest()
      : PopupFixture({{Engine::FullTypeName<SmallPopup>(), "SmallPopupTemplate", 1},
                      {Engine::FullTypeName<OtherPopup>(), "OtherPopupTemplate", 0},
                      {Engine::FullTypeName<DerivedPopup>(), "DerivedPopupTemplate", 0},
                      {Engine::FullTypeName<AnimatedPopup>(), "AnimatedPopupTemplate", -1},
                      {Engine::FullTypeName<MissingPopup>(), "SmallPopupTemplate", -1}}) {}
  std::vector<std::string> Known() { return Names(Controller().GetPrefabsManager()->Prefabs()); }
};

TEST_F(PopupRegistryTest, PreloadsByPriorityAboutEveryFifthOfASecondAndSkipsNegativeOnes) {
  EXPECT_TRUE(Known().empty());
  // With about 0.2 s between loads, 0.3 s has room for one template and the next 1 s for the
  // remaining two. Priority 0 goes before 1, and the two entries with 0 keep their list order.
  t.StepSeconds(0.3);
  EXPECT_THAT(Known(), ElementsAre("OtherPopupTemplate"));
  t.StepSeconds(1);
  EXPECT_THAT(Known(), ElementsAre("OtherPopupTemplate", "DerivedPopupTemplate", "SmallPopupTemplate"));
  PopupSystem::Instance()->OpenPopup<AnimatedPopup>();
  EXPECT_THAT(Known(),
              ElementsAre("OtherPopupTemplate", "DerivedPopupTemplate", "SmallPopupTemplate", "AnimatedPopupTemplate"))
      << "loaded at once on first use";
}

TEST_F(PopupRegistryTest, ATemplateOfAnotherClassIsReportedAndNotRegistered) {
  // Must exist before the lookup, so that the error it logs is captured.
  Engine::LogCapture log;
  EXPECT_EQ(Controller().GetPrefabsManager()->GetPrefab<MissingPopup>(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SmallPopupTemplate"));
  EXPECT_TRUE(Known().empty());
  EXPECT_THROW(PopupSystem::Instance()->OpenPopup<MissingPopup>(), std::runtime_error);
}

TEST_F(PopupRegistryTest, RegisteredTemplatesAreFoundFirst) {
  auto* extra = t.world().Assets().Load<PopupTemplate>("AnimatedPopupTemplate");
  PopupSystem::Instance()->RegisterPopups({extra});
  // The same pointer shows that the registered template was used.
  EXPECT_EQ(Controller().GetPrefabsManager()->GetPrefab<AnimatedPopup>(), extra);
  EXPECT_THAT(Known(), ElementsAre("AnimatedPopupTemplate"));
}

TEST(PopupSystemStartTest, WithoutItsTemplateThereIsNoControllerAndTheErrorIsLogged) {
  Testing::TestWorld t;
  Engine::LogCapture log;
  PopupSystem::Init();
  EXPECT_EQ(PopupSystem::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find PopupSystem!"));
}

}  // namespace
}  // namespace PopupTests
