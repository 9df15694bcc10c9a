#pragma once
// The picture of a cross-promotion button: standard Base64 of PNG bytes, as the native side sends
// it. The text comes from outside the game, so it is checked strictly before anything is decoded:
// whole Base64 groups, a PNG signature and a header of at most MaxButtonPictureSide pixels a side
// (a tiny file must not make us allocate a huge picture). Anything else loads nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Kestrova {

inline constexpr int MaxButtonPictureSide = 2048;

// The picture, or null when the text is not Base64 of an acceptable PNG.
std::shared_ptr<Engine::Texture2D> LoadButtonPicture(const std::string& base64);

// Whether bytes start like a PNG whose header gives a size within the limit.
bool IsAcceptablePng(std::span<const std::uint8_t> bytes);

}  // namespace Kestrova
