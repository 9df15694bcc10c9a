/*
 * Choices for the followers: which hook runs the step, and whose axes an offset is measured along.
 */
#pragma once

namespace Helpers::Followers {

enum class EUpdateFunction { EachFrame = 0, EachPhysicsStep = 1, AfterEachFrame = 2 };
enum class EFollowingSpace { Absolute = 0, Relative = 1 };

}  // namespace Helpers::Followers
