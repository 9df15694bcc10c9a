/*
 * Builds a transform's world matrix by recursing up its parents, keeping results per thread while
 * at least one WorldMatrixScope is open.
 */
#include "engine/math/TransformMatrix.h"

#include <unordered_map>

namespace Engine {
namespace {

struct Memo {
  std::unordered_map<const Transform*, Matrix4> matrices;
  int depth = 0;  // open scopes
};

Memo& ThreadMemo() {
  thread_local Memo memo;
  return memo;
}

Matrix4 Compose(const Transform& transform) {
  Matrix4 local = Mat4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
  if (const Transform* parent = transform.parent()) return Mat4::Multiply(LocalToWorldMatrix(*parent), local);
  return local;
}

}  // namespace

Matrix4 LocalToWorldMatrix(const Transform& transform) {
  Memo& memo = ThreadMemo();
  // Outside a scope nothing is remembered, so a transform moved between calls gives a fresh
  // matrix.
  if (memo.depth == 0) return Compose(transform);
  if (auto found = memo.matrices.find(&transform); found != memo.matrices.end()) return found->second;
  Matrix4 world = Compose(transform);
  memo.matrices.emplace(&transform, world);
  return world;
}

WorldMatrixScope::WorldMatrixScope() { ++ThreadMemo().depth; }

WorldMatrixScope::~WorldMatrixScope() {
  Memo& memo = ThreadMemo();
  // Scopes nest; the outermost one clears. Keys are bare addresses, so entries kept longer could
  // answer for a moved or destroyed transform.
  if (--memo.depth == 0) memo.matrices.clear();
}

}  // namespace Engine
