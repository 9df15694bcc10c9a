#pragma once
// The game's colours, in one place so screens and popups match. Every text and control colour
// here is chosen for contrast against what it sits on (4.5:1 for text, 3:1 for large text and a
// control's outline); the screen contrast test reads every screen to keep it so.
#include "engine/core/Math.h"

namespace Content::Palette {
using Engine::Color;
inline constexpr Color Sky = Color::Hex(0x9ad7ee);
// Mowed grass, uncut grass and hedges stand 3:1 apart in brightness, each from the next (not by
// hue alone, so they read the same to colour-blind eyes); mowed cells also wear lawn stripes, the
// two GrassCut shades side by side.
inline constexpr Color GrassUncut = Color::Hex(0x357f28);
inline constexpr Color GrassUncutAlt = Color::Hex(0x327a26);
inline constexpr Color GrassCut = Color::Hex(0xa8dd6a);
inline constexpr Color GrassCutAlt = Color::Hex(0xc2ec8a);
inline constexpr Color Hedge = Color::Hex(0x0a2210);
inline constexpr Color Soil = Color::Hex(0x8a5a34);
inline constexpr Color Stone = Color::Hex(0x9a9486);
inline constexpr Color Sand = Color::Hex(0xf0d9a0);
inline constexpr Color SandEdge = Color::Hex(0xc9a86a);
inline constexpr Color Mower = Color::Hex(0xe8452c);
inline constexpr Color MowerDark = Color::Hex(0x9c2a1a);
inline constexpr Color Wheel = Color::Hex(0x2b2b2b);
inline constexpr Color Blade = Color::Hex(0xd9d9d9);
inline constexpr Color Flower = Color::Hex(0xffd84a);
inline constexpr Color FlowerPink = Color::Hex(0xff8fb1);

inline constexpr Color TextLight = Color::Hex(0xffffff);
inline constexpr Color TextDark = Color::Hex(0x26402a);
inline constexpr Color TextMuted = Color::Hex(0x4f5d50);  // small print, on the panel and on sand
inline constexpr Color Shade = Color(0.05f, 0.1f, 0.06f, 0.55f);
inline constexpr Color Panel = Color::Hex(0xfdf8e8);
inline constexpr Color PanelEdge = Color::Hex(0xd9c99a);

// Buttons: a bright face with dark ink, ringed by a darker outline that stands out from the panel,
// the sky and the dark backdrops alike.
inline constexpr Color Accent = Color::Hex(0xf59e0b);
inline constexpr Color AccentDark = Color::Hex(0xb45309);
inline constexpr Color Secondary = Color::Hex(0xd3e6c4);
inline constexpr Color SecondaryDark = Color::Hex(0x4a6b3a);
inline constexpr Color Danger = Color::Hex(0xc2341c);  // with light ink
inline constexpr Color DangerDark = Color::Hex(0x7f1d1d);
inline constexpr Color SwitchOn = Color::Hex(0x8fd468);
inline constexpr Color SwitchOnDark = Color::Hex(0x3f7a2e);
inline constexpr Color SwitchOff = Color::Hex(0xd8d2c1);
inline constexpr Color SwitchOffDark = Color::Hex(0x7a705c);
// A button that cannot be pressed now: flat and pale, its label faded but still readable.
inline constexpr Color DisabledFace = Color::Hex(0xece7da);
inline constexpr Color DisabledEdge = Color::Hex(0xb9b09a);
inline constexpr Color DisabledInk = Color::Hex(0x757060);
}  // namespace Content::Palette
