#pragma once
// The segment-walk scene ("segment-walk"): the older stand-alone variant, kept beside the grid
// game. A path of grass stepping stones in a pond; the arrow keys (or W A S D) hop the cube along it,
// 2 units sideways or 4 forwards, and a drag turns it. Every segment landed on is mowed and
// scores; mowing them all shows the win caption and starts the scene again.
namespace Content::SegmentWalk {

inline constexpr const char* kSceneName = "segment-walk";
inline constexpr const char* kPlayerTemplate = "SegmentWalk/Player";

void BuildSegmentWalkScene();

}  // namespace Content::SegmentWalk
