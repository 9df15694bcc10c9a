#include "game/sdk/bridge/ButtonPicture.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture2D.h"
#include "game/save/storage/StoreCipher.h"

namespace Kestrova {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

}  // namespace

bool IsAcceptablePng(std::span<const std::uint8_t> bytes) {
  // Signature, then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
  if (bytes.size() < 24 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) return false;
  if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return false;
  std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  auto limit = static_cast<std::uint32_t>(MaxButtonPictureSide);
  if (width == 0 || height == 0 || width > limit || height > limit) return false;
  // Every chunk up to IEND must fit in the bytes: the decoder reserves a chunk's declared length
  // before reading it, so a 100-byte text could otherwise make it allocate gigabytes.
  for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
    std::uint32_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - 12) return false;
    if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND")) return true;
    at += 12 + length;
  }
  return false;
}

std::shared_ptr<Engine::Texture2D> LoadButtonPicture(const std::string& base64) {
  std::string decoded;
  try {
    decoded = CoreScripts::Saves::StoreCipher::Base64Decode(base64);
  } catch (const CoreScripts::Saves::CipherError&) {
    return nullptr;
  }
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(decoded.data()), decoded.size());
  if (!IsAcceptablePng(bytes)) return nullptr;
  auto texture = std::make_shared<Engine::Texture2D>(1, 1);
  return texture->LoadImage(bytes) ? texture : nullptr;
}

}  // namespace Kestrova
