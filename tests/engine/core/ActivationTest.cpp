// Switching a tree on and off reaches every component below, through plain nodes that carry
// only a Transform, and survives hooks that change the tree while it is being walked.
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

struct Counter : Engine::Component {
  int enabled = 0;
  int disabled = 0;
  std::function<void()> onEnable;

 protected:
  void OnEnable() override {
    ++enabled;
    if (onEnable) onEnable();
  }
  void OnDisable() override { ++disabled; }
};

TEST(Activation, ReachesGrandchildrenThroughPlainNodes) {
  Testing::TestWorld t;
  auto* root = Engine::GameObject::Create("root");
  auto* plain = Engine::GameObject::Create("plain", root);
  auto* leaf = Engine::GameObject::Create("leaf", plain)->AddComponent<Counter>();
  ASSERT_EQ(leaf->enabled, 1);
  for (int i = 0; i < 3; ++i) {
    root->SetActive(false);
    root->SetActive(true);
  }
  EXPECT_EQ(leaf->disabled, 3);
  EXPECT_EQ(leaf->enabled, 4);
}

TEST(Activation, HookThatDestroysASiblingAtOnceIsSafe) {
  Testing::TestWorld t;
  auto* root = Engine::GameObject::Create("root");
  auto* first = Engine::GameObject::Create("first", root)->AddComponent<Counter>();
  auto* second = Engine::GameObject::Create("second", root);
  auto* grandchild = Engine::GameObject::Create("grandchild", second)->AddComponent<Counter>();
  root->SetActive(false);
  first->onEnable = [second] { Engine::DestroyImmediate(second); };
  root->SetActive(true);
  EXPECT_EQ(first->enabled, 2);
  (void)grandchild;  // destroyed with its parent; must not be touched afterwards
  EXPECT_EQ(root->transform().childCount(), 1);
}

}  // namespace
