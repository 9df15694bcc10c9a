/*
 * Builds a small UI scene with a player and checks the JSON snapshot taken of it: screen size,
 * buttons, texts, player position and frame number.
 */
#include <gtest/gtest.h>

#include "frontend/web/TestSnapshot.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace UiTesting;

class TestSnapshotTest : public UiFixture {};

// A browser test taps what the snapshot lists, so hidden buttons must not be in it and the
// rectangles must be where a finger lands.
TEST_F(TestSnapshotTest, ListsActiveButtonsWhereTheyAreAndTheTextsAndThePlayer) {
  GameObject* root = &MakeCanvas("popup", 7)->gameObject();
  MakeImage("Accept", root, {0, -400}, {600, 200})->gameObject().AddComponent<Button>();
  auto* off = MakeImage("Decline", root, {0, -700}, {600, 200})->gameObject().AddComponent<Button>();
  // A button that cannot be pressed stays in the list with its flag false; the inactive one below
  // is left out, which makes the count two.
  off->interactable = false;
  MakeImage("Hidden", root, {0, 0}, {10, 10})->gameObject().AddComponent<Button>()->gameObject().SetActive(false);
  MakeRect("Caption", root, {0, 800}, {900, 120})->AddComponent<Text>()->text = "Level 3";
  GameObject* player = GameObject::Create("Player(Clone)");
  player->SetTag("Player");
  player->transform().SetPosition({2, -1, 4});
  t.Step();

  Json snapshot = Frontend::TestSnapshot(t.world());
  EXPECT_EQ(snapshot["screen"], (Json{{"width", 1080}, {"height", 1920}}));
  ASSERT_EQ(snapshot["buttons"].size(), 2u);
  // The entries are read by index, in the order the buttons were created.
  Json accept = snapshot["buttons"][0];
  EXPECT_EQ(accept["name"], "Accept");
  EXPECT_EQ(accept["interactable"], true);
  EXPECT_EQ(accept["order"], 7);
  // Buttons are placed by their centre, measured from the canvas centre at (540, 960), but
  // reported by their lower left corner: x is 540 - 300 = 240 and y comes to 460.
  EXPECT_FLOAT_EQ(accept["x"].get<float>(), 240);
  EXPECT_FLOAT_EQ(accept["y"].get<float>(), 960 - 400 - 100);
  EXPECT_FLOAT_EQ(accept["width"].get<float>(), 600);
  EXPECT_FLOAT_EQ(accept["height"].get<float>(), 200);
  EXPECT_EQ(snapshot["buttons"][1]["interactable"], false);
  EXPECT_EQ(snapshot["texts"], (Json::array({{{"name", "Caption"}, {"text", "Level 3"}}})));
  EXPECT_EQ(snapshot["player"], (Json{{"x", 2.0f}, {"y", -1.0f}, {"z", 4.0f}}));
  EXPECT_GT(snapshot["frame"].get<std::uint64_t>(), 0u);
}

// No player is created here, and the snapshot must still be produced.
TEST_F(TestSnapshotTest, NoPlayerIsNull) { EXPECT_TRUE(Frontend::TestSnapshot(t.world())["player"].is_null()); }

}  // namespace
