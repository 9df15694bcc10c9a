/*
 * Paints the icon by sampling a picture defined on the unit square, so the requested size changes
 * only how densely it is sampled. DrawAppIcon takes a grid of points in each pixel, asks Shade for
 * the colour at each, and averages the answers into colour and alpha. Shade layers its shapes from
 * back to front, mostly by the sign of RoundedBox.
 */
#include "content/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Content {
namespace {

struct Colour {
  float r, g, b;
};

constexpr Colour Sky{0.60f, 0.84f, 0.95f};
constexpr Colour Soil{0.42f, 0.27f, 0.13f};
constexpr Colour Uncut{0.13f, 0.42f, 0.17f};
constexpr Colour Mowed{0.42f, 0.78f, 0.30f};
constexpr Colour MowerRed{0.86f, 0.18f, 0.12f};
constexpr Colour MowerDark{0.35f, 0.06f, 0.04f};
constexpr Colour Motor{0.90f, 0.90f, 0.90f};

// Distance from (x, y) to a rounded rectangle centred at (cx, cy): negative inside.
float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  // How far the point lies beyond the box shrunk by the radius, zero within it. The radius must
  // not exceed either half size.
  float dx = std::max(std::fabs(x - cx) - (halfW - radius), 0.0f);
  float dy = std::max(std::fabs(y - cy) - (halfH - radius), 0.0f);
  float outside = std::hypot(dx, dy) - radius;
  float inside = std::min(std::max(std::fabs(x - cx) - halfW, std::fabs(y - cy) - halfH), 0.0f);
  // In the shrunk core the corner formula would give a flat -radius, so the distance to the
  // nearest side is used there.
  return dx > 0 || dy > 0 ? outside : inside;
}

// The colour at a point of the unit square (0..1 both ways, y down), or nothing (transparent).
bool Shade(float x, float y, Colour& out) {
  // On false, out is left unset and the caller must skip the point. The point (0.95, 0.95) gives
  // hypot(0.13, 0.13) - 0.16, about 0.02, so the corner is cut away.
  if (RoundedBox(x, y, 0.5f, 0.5f, 0.48f, 0.48f, 0.16f) > 0) return false;
  out = Sky;
  if (RoundedBox(x, y, 0.5f, 0.5f, 0.40f, 0.40f, 0.06f) > 0) return true;
  out = Soil;
  if (RoundedBox(x, y, 0.5f, 0.5f, 0.34f, 0.34f, 0.03f) > 0) return true;
  // Three rows of lawn: the top two mowed (light), the bottom one still uncut (dark).
  float row = (y - 0.16f) / 0.68f;
  out = row < 2.0f / 3.0f ? Mowed : Uncut;
  // Darkens the upper half of each mowed row: y = 0.2 gives row * 3 of about 0.18, darker, and y =
  // 0.3 about 0.62, plain.
  if (row < 2.0f / 3.0f && std::fmod(row * 3.0f, 1.0f) < 0.5f)
    out = {Mowed.r * 0.88f, Mowed.g * 0.92f, Mowed.b * 0.85f};
  // Later shapes paint over earlier ones, so the body must come before its dark strip and the
  // motor.
  if (RoundedBox(x, y, 0.62f, 0.60f, 0.13f, 0.12f, 0.03f) < 0) out = MowerRed;
  if (RoundedBox(x, y, 0.62f, 0.68f, 0.13f, 0.025f, 0.01f) < 0) out = MowerDark;
  if (std::hypot(x - 0.62f, y - 0.56f) < 0.055f) out = Motor;
  return true;
}

}  // namespace

Engine::RgbaImage DrawAppIcon(int size) {
  if (size < 1 || size > 4096) throw std::invalid_argument("icon size must be 1..4096");
  constexpr int Samples = 4;  // per axis: smooth edges at small sizes
  Engine::RgbaImage image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      std::array<float, 4> sum{0, 0, 0, 0};
      for (int s = 0; s < Samples * Samples; ++s) {
        // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel; s % 4 picks the column, s / 4
        // the row.
        float x =
            (static_cast<float>(px) + (static_cast<float>(s % Samples) + 0.5f) / Samples) / static_cast<float>(size);
        float y =
            (static_cast<float>(py) + (static_cast<float>(s / Samples) + 0.5f) / Samples) / static_cast<float>(size);
        Colour c{};
        if (!Shade(x, y, c)) continue;
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += 1.0f;
      }
      std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(py) * size + px) * 4];
      float coverage = sum[3] / (Samples * Samples);
      // Dividing by the samples that hit, not all 16, keeps edges from darkening. With 4 hits the
      // colour is their mean and alpha is 64; with none, the test avoids dividing by zero.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[k] / sum[3] * 255) : 0);
      p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  return image;
}

}  // namespace Content
