/*
 * Checks transforms in a parent and child tree: conversion between local and world space, Euler
 * angles through a quaternion and back, and lookup by path and sibling order.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"
#include "tests/support/VectorExpect.h"

using namespace Engine;

namespace {

TEST(TransformTest, WorldAndLocalThroughARotatedScaledParent) {
  Testing::TestWorld t;
  auto* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("child", parent);
  child->transform().SetLocalPosition({0, 0, 1});
  // Local (0,0,1) is scaled to (0,0,2), turned by 90 degrees about Y to (2,0,0), then moved by the
  // parent's (10,0,0).
  Testing::ExpectNear(child->transform().position(), {12, 0, 0}, 1e-4f);
  child->transform().SetPosition({10, 4, 0});
  Testing::ExpectNear(child->transform().localPosition(), {0, 2, 0}, 1e-4f);
  child->transform().SetParent(nullptr);
  Testing::ExpectNear(child->transform().position(), {10, 4, 0}, 1e-4f);
  // Detaching keeps the world pose, so the parent's scale of 2 moves into the child's own.
  Testing::ExpectNear(child->transform().localScale(), {2, 2, 2}, 1e-4f);
}

TEST(TransformTest, EulerRoundTrip) {
  // Angles come back in the 0 to 360 form: 350 must not return as -10.
  for (Vector3 e : {Vector3{0, 90, 0}, Vector3{30, 45, 60}, Vector3{0, 0, 270}, Vector3{350, 10, 0}}) {
    Testing::ExpectNear(Quaternion::Euler(e).EulerAngles(), e, 1e-4f);
  }
}

TEST(TransformTest, FindChildByPathAndSiblingOrder) {
  Testing::TestWorld t;
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root);
  GameObject::Create("b", root);
  GameObject::Create("deep", a);
  EXPECT_EQ(root->transform().Find("a/deep")->gameObject().GetName(), "deep");
  EXPECT_EQ(t.world().Find("root/a/deep")->GetName(), "deep");
  a->transform().SetAsLastSibling();
  EXPECT_EQ(root->transform().GetChild(1), &a->transform());
}

}  // namespace
