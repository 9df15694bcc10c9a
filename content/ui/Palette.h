#pragma once
// The game's colours, in one place so screens and popups match.
#include "engine/core/Math.h"

namespace Content::Palette {
using Engine::Color;
inline constexpr Color Sky = Color::Hex(0x9ad7ee);
// Uncut grass is dark and mowed grass light, at least 3:1 apart in contrast (not by hue alone);
// mowed cells also wear lawn stripes, the two GrassCut shades side by side.
inline constexpr Color GrassUncut = Color::Hex(0x357f28);
inline constexpr Color GrassUncutAlt = Color::Hex(0x2f7624);
inline constexpr Color GrassCut = Color::Hex(0xa8dd6a);
inline constexpr Color GrassCutAlt = Color::Hex(0xc2ec8a);
inline constexpr Color Soil = Color::Hex(0x8a5a34);
inline constexpr Color Stone = Color::Hex(0x9a9486);
inline constexpr Color Sand = Color::Hex(0xf0d9a0);
inline constexpr Color SandEdge = Color::Hex(0xc9a86a);
inline constexpr Color Hedge = Color::Hex(0x1e5a2c);
inline constexpr Color Mower = Color::Hex(0xe8452c);
inline constexpr Color MowerDark = Color::Hex(0x9c2a1a);
inline constexpr Color Wheel = Color::Hex(0x2b2b2b);
inline constexpr Color Blade = Color::Hex(0xd9d9d9);
inline constexpr Color Flower = Color::Hex(0xffd84a);
inline constexpr Color FlowerPink = Color::Hex(0xff8fb1);
inline constexpr Color TextLight = Color::Hex(0xffffff);
inline constexpr Color TextDark = Color::Hex(0x26402a);
inline constexpr Color Shade = Color(0.05f, 0.1f, 0.06f, 0.55f);
inline constexpr Color Panel = Color::Hex(0xfdf8e8);
inline constexpr Color PanelEdge = Color::Hex(0xd9c99a);
inline constexpr Color Accent = Color::Hex(0xf59e0b);
inline constexpr Color AccentDark = Color::Hex(0xb45309);
inline constexpr Color Secondary = Color::Hex(0x8aa39b);
}  // namespace Content::Palette
