/*
 * Derives world position, rotation and scale from local values by recursing through the parents,
 * and converts world values back into the parent's space when they are set. Nothing is cached, so
 * a moved parent shows at once in its descendants, and each read costs a walk to the root. The
 * rest edits the tree, where a child's parent pointer and the parent's child list must change
 * together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Vector3 Transform::position() const { return parentTransform ? parentTransform->TransformPoint(localPos) : localPos; }

void Transform::SetPosition(Vector3 world) {
  localPos = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parentTransform ? (parentTransform->rotation() * localRot).Normalized() : localRot;
}

void Transform::SetRotation(Quaternion world) {
  localRot = parentTransform ? (Quaternion::Inverse(parentTransform->rotation()) * world).Normalized() : world;
}

// Multiplies scales axis by axis up the chain and ignores rotations between levels.
Vector3 Transform::lossyScale() const {
  return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

// Scales, then rotates, then offsets. With position (1,0,0), no rotation and scale 2, local
// (3,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: (7,0,0) gives (7-1)/2 = 3 on x. An axis with zero scale
// yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 scale = lossyScale();
  Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(v.x, scale.x), safeDiv(v.y, scale.y), safeDiv(v.z, scale.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 upDirection) {
  Vector3 direction = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (direction.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, upDirection));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parentTransform) return;
  // IsChildOf counts the transform itself, so this also refuses parenting to itself.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // World values must be read before relinking, because they are computed through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject().activeInHierarchy();
  if (parentTransform) parentTransform->RemoveChild(this);
  parentTransform = newParent;
  if (newParent) newParent->children.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
    // World scale 2 under a parent scale of 4 gives local 0.5. Where the parent's scale is 0, the
    // world scale is stored unchanged.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScl = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                safeDiv(worldScale.z, parentScale.z)};
  }
  gameObject().UpdateActiveInTree();
  // The new parent may be inactive or the old one may have been, so hooks are told only if the
  // effective state flipped.
  if (wasActive != gameObject().activeInHierarchy()) gameObject().SetActiveInHierarchyChanged(!wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parentTransform) t = t->parentTransform;
  return t;
}

// Searches depth-first with backtracking: for "a/b", if the first child named "a" has no "b", the
// next child named "a" is tried.
Transform* Transform::Find(const std::string& childName) const {
  auto slash = childName.find('/');
  std::string head = childName.substr(0, slash);
  for (Transform* child : children) {
    if (child->gameObject().GetName() != head) continue;
    if (slash == std::string::npos) return child;
    if (Transform* found = child->Find(childName.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parentTransform) return 0;
  auto& siblings = parentTransform->children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentTransform) return;
  auto& siblings = parentTransform->children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal, against the shortened list. For [a, b, c], moving a to 2 or to 99
  // gives [b, c, a].
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parentTransform)
    if (t == other) return true;
  return false;
}

void Transform::DetachChildren() {
  // SetParent removes each child from this list, so the loop needs a copy.
  auto copy = children;
  for (Transform* child : copy) child->SetParent(nullptr);
}

void Transform::RemoveChild(Transform* child) { std::erase(children, child); }

}  // namespace Engine
