/*
 * Stores only values relative to the parent and computes world-space ones on request, so there is
 * no cached state to invalidate. Setters of world values go through the parent's inverse, while
 * local setters write the field directly. The tree is held in raw pointers that own nothing: World
 * owns the objects and unlinks their transforms when it destroys them.
 */
#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the tree of
// objects. Every GameObject has exactly one, created with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPos; }
  void SetLocalPosition(Vector3 value) { localPos = value; }
  Quaternion localRotation() const { return localRot; }
  void SetLocalRotation(Quaternion value) { localRot = value; }
  Vector3 localScale() const { return localScl; }
  void SetLocalScale(Vector3 value) { localScl = value; }
  Vector3 localEulerAngles() const { return localRot.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRot = Quaternion::Euler(degrees); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;

  // The axes are rotated unit vectors, so scale does not change their length.
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Applies rotation only, without the scale and offset that TransformPoint adds.
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  // Multiplying on the right turns about the object's own axes, not those of the parent.
  void Rotate(Vector3 eulerDegrees) { localRot = localRot * Quaternion::Euler(eulerDegrees); }
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

  Transform* parent() const { return parentTransform; }
  // Keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children.size()); }
  // An index out of range throws std::out_of_range.
  Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
  // Refers to the live list. Copy it before any loop that may reparent or destroy children.
  const std::vector<Transform*>& Children() const { return children; }
  Transform* Find(const std::string& childName) const;  // direct children; "a/b" walks down
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // A root has no sibling list, so this and the other sibling setters do nothing on it.
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

 private:
  friend class GameObject;
  // World::DestroyNow edits the links directly, without the world-pose bookkeeping and hooks of
  // SetParent.
  friend class World;
  void RemoveChild(Transform* child);
  Vector3 localPos;
  Quaternion localRot;
  Vector3 localScl = Vector3::One();
  // Null for a root. Otherwise this transform must appear once in the parent's children.
  Transform* parentTransform = nullptr;
  std::vector<Transform*> children;
};

}  // namespace Engine
