/*
 * Numbers objects from 1 atomically and marks them dead on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<std::uint64_t> nextObjectId{1};
}

Object::Object() : id(nextObjectId++) {}

Object::~Object() { life->alive = false; }

}  // namespace Engine
