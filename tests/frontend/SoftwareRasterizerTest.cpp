/*
 * The tests build a RenderFrame by hand, let SoftwareRasterizer draw it into an RgbaImage, and
 * read single pixels back. Box and Frame supply a simple scene whose world positions turn into
 * round pixel numbers, so each test can name the pixels just inside and just outside a shape.
 * Where a colour is known beforehand the check is exact, through Bytes; where shading or rounding
 * enters, it is a threshold or a tolerance. No window is opened, and each test builds its own
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix.h"
#include "engine/render/Texture2D.h"
#include "frontend/headless/SoftwareRasterizer.h"

using namespace Engine;
using Frontend::SoftwareRasterizer;

namespace {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// Rows are stored from the top, four bytes a pixel: in a 100-pixel-wide image (60, 30) starts at
// byte (30 * 100 + 60) * 4 = 12240. Nothing checks the range, so x and y must lie inside the
// image.
Rgba At(const RgbaImage& image, int x, int y) {
  const std::uint8_t* p =
      &image
           .pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
                   4];
  return {p[0], p[1], p[2], p[3]};
}

// The alpha is set to 255 whatever c.a holds, so an exact comparison also demands that the drawn
// pixel is opaque.
Rgba Bytes(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255}; }

// 100×100 pixels, an orthographic camera at z = -10 looking along +Z that shows -5..5 on both axes.
RenderFrame Frame(bool orthographic = true) {
  RenderFrame frame;
  frame.screenWidth = frame.screenHeight = 100;
  frame.hasCamera = true;
  frame.camera.position = {0, 0, -10};
  frame.camera.orthographic = orthographic;
  // Ten units over 100 pixels make 10 pixels a unit: world (x, y) lands at column (x + 5) * 10 and
  // row (5 - y) * 10. The pixel numbers in the orthographic tests all rest on this.
  frame.camera.orthographicSize = 5;
  frame.camera.fieldOfView = 90;
  frame.camera.background = Color::Black();
  return frame;
}

WorldItem Box(Vector3 position, Vector3 size, Color color, int sortOrder = 0) {
  WorldItem item;
  item.shape = ShapeKind::Box;
  item.world = Mat4::TRS(position, Quaternion::Identity(), size);
  item.color = color;
  item.sortOrder = sortOrder;
  return item;
}

TEST(SoftwareRasterizerTest, BoxCoversExactlyItsPixels) {
  RenderFrame frame = Frame();
  frame.items.push_back(Box({2, 1, 0}, {2, 2, 2}, Color::Red()));  // x 1..3, y 0..2 → pixels 60..79, 30..49
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  ASSERT_EQ(image.width, 100);
  // The visible side faces the camera, so its normal is -Z. The expected colour comes from the
  // rasterizer's own Shade, which keeps this test about coverage; the next check only makes sure
  // that the face is not nearly black.
  Rgba face = Bytes(SoftwareRasterizer::Shade(Color::Red(), {0, 0, -1}));
  EXPECT_GT(face.r, 100);
  EXPECT_EQ(At(image, 60, 30), face);
  EXPECT_EQ(At(image, 79, 49), face);
  EXPECT_EQ(At(image, 59, 40), Bytes(Color::Black()));
  EXPECT_EQ(At(image, 80, 40), Bytes(Color::Black()));
  EXPECT_EQ(At(image, 70, 29), Bytes(Color::Black()));
  EXPECT_EQ(At(image, 70, 50), Bytes(Color::Black()));
}

TEST(SoftwareRasterizerTest, NearerWinsWithinASortOrderAndHigherSortOrderDrawsOnTop) {
  RenderFrame frame = Frame();
  frame.items.push_back(Box({0, 0, 0}, {2, 2, 2}, Color::Green()));
  frame.items.push_back(Box({0, 0, 5}, {4, 4, 2}, Color::Blue()));  // behind, larger
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  EXPECT_GT(At(image, 50, 50).g, 100);
  // Green covers rows 40 to 59 and blue rows 30 to 69, so row 33 belongs to blue alone.
  EXPECT_GT(At(image, 50, 33).b, 100);  // the blue box shows around the green one
  // Only the sort order changes, not the depth: blue is still the farther box, yet it must now
  // cover green at the centre.
  frame.items[1].sortOrder = 1;
  image = SoftwareRasterizer().Draw(frame);
  EXPECT_GT(At(image, 50, 50).b, 100);
  EXPECT_EQ(At(image, 50, 50).g, 0);
}

TEST(SoftwareRasterizerTest, PerspectiveShrinksWithDistanceAndClipsBehindTheCamera) {
  RenderFrame frame = Frame(false);  // 90° view: at distance 10 the view spans -10..10
  frame.items.push_back(Box({0, 0, 0}, {10, 10, 0.01f}, Color::White()));  // 5 units from the centre, 25 px
  frame.items.push_back(Box({0, -8, 0}, {4, 1, 60}, Color::Red()));        // a floor reaching behind the camera
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  // At 5 pixels a unit the white box covers rows 25 to 74, so row 27 is inside and row 22 outside.
  EXPECT_GT(At(image, 50, 27).r, 100);
  EXPECT_EQ(At(image, 50, 22), Bytes(Color::Black()));
  // The floor runs from z = -30 to 30 and the camera stands at -10. Dividing by a negative
  // distance would mirror the part behind it into the upper half, where row 10 lies.
  EXPECT_EQ(At(image, 50, 10), Bytes(Color::Black()));  // nothing folds over from behind the camera
  Rgba floor = At(image, 50, 90);
  EXPECT_GT(floor.r, 100);
  EXPECT_EQ(floor.g, 0);
}

TEST(SoftwareRasterizerTest, SpriteShowsItsTextureTintedAndTransparentPixelsLetThroughTheBack) {
  Texture2D texture(2, 2);
  // Point filtering keeps each texel one flat colour, 20 pixels wide on screen, which the exact
  // comparisons below need.
  texture.filterMode = FilterMode::Point;
  texture.SetPixel(0, 0, Color::White());  // bottom-left
  texture.SetPixel(1, 1, Color::Green());  // top-right
  texture.SetPixel(0, 1, Color::Clear());  // top-left: see-through
  texture.SetPixel(1, 0, {1, 0, 0, 1});    // bottom-right
  RenderFrame frame = Frame();
  frame.items.push_back(Box({0, 0, 5}, {10, 10, 1}, Color::Blue()));
  WorldItem sprite;
  sprite.shape = ShapeKind::Sprite;
  sprite.world = Mat4::TRS({0, 0, 0}, Quaternion::Identity(), {4, 4, 1});  // pixels 30..69
  sprite.color = {1, 1, 0.5f, 1};
  sprite.texture = &texture;
  sprite.sortOrder = 1;
  frame.items.push_back(sprite);
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  EXPECT_EQ(At(image, 35, 65), Bytes({1, 1, 0.5f, 1}));  // bottom-left texel × tint (image y is down)
  // The tint halves only blue, and green and red have none, so these two texels come out
  // unchanged.
  EXPECT_EQ(At(image, 65, 35), Bytes(Color::Green()));
  EXPECT_EQ(At(image, 65, 65), Bytes(Color::Red()));
  EXPECT_GT(At(image, 35, 35).b, 100);  // through the clear texel to the blue box
}

TEST(SoftwareRasterizerTest, UiRectsFillClipAndDrawOverTheWorld) {
  RenderFrame frame = Frame();
  frame.items.push_back(Box({0, 0, 0}, {10, 10, 1}, Color::Blue()));
  UiItem bar;
  bar.screenRect = {10, 10, 40, 10};
  bar.color = Color::Red();
  bar.fillAmount = 0.5f;  // 10..29
  frame.ui.push_back(bar);
  UiItem clipped;
  clipped.screenRect = {0, 60, 100, 20};
  clipped.color = Color::Green();
  clipped.clipped = true;
  clipped.clipRect = {50, 0, 50, 100};
  frame.ui.push_back(clipped);
  UiItem halfWhite;
  halfWhite.screenRect = {0, 90, 10, 10};
  halfWhite.color = Color::White().WithAlpha(0.5f);
  frame.ui.push_back(halfWhite);
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  EXPECT_EQ(At(image, 10, 10), Bytes(Color::Red()));
  EXPECT_EQ(At(image, 29, 19), Bytes(Color::Red()));
  EXPECT_NE(At(image, 30, 15), Bytes(Color::Red()));
  EXPECT_EQ(At(image, 75, 70), Bytes(Color::Green()));
  EXPECT_NE(At(image, 25, 70), Bytes(Color::Green()));
  Rgba blended = At(image, 5, 95);
  // Half of white over a blue that has no red gives 255 * 0.5, about 128; the tolerance leaves
  // room for rounding.
  EXPECT_NEAR(blended.r, 128, 2);
}

TEST(SoftwareRasterizerTest, TextDrawsBlocksInsideItsRectangle) {
  RenderFrame frame;
  frame.screenWidth = 200;
  frame.screenHeight = 50;
  UiItem text;
  text.kind = UiItem::Kind::Text;
  text.text = "LEVEL 7";
  text.fontSize = 20;
  text.screenRect = {0, 0, 200, 50};
  text.color = Color::White();
  frame.ui.push_back(text);
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  // The limits start crossed over so that the first lit pixel replaces both.
  int lit = 0, minX = 200, maxX = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 200; ++x)
      if (At(image, x, y).r > 200) {
        ++lit;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  // With nothing drawn the middle would still be (200 + 0) / 2 = 100 and pass the centring check,
  // so this count is what catches a blank image.
  EXPECT_GT(lit, 50);
  EXPECT_NEAR((minX + maxX) / 2.0, 100, 6);  // centred
}

TEST(SoftwareRasterizerTest, ParticlesAndTrailsDraw) {
  RenderFrame frame = Frame();
  frame.particles.push_back({{-4, 4, 0}, 1, Color::Yellow()});
  TrailStrip trail;
  trail.points = {{-4, -4, 0}, {4, -4, 0}};
  trail.width = 1;
  trail.startColor = trail.endColor = Color::Green();
  frame.trails.push_back(trail);
  RgbaImage image = SoftwareRasterizer().Draw(frame);
  EXPECT_EQ(At(image, 10, 10), Bytes(Color::Yellow()));
  // The strip is 1 unit wide around y = -4, so it fills about rows 85 to 94; row 80 must stay
  // background.
  EXPECT_EQ(At(image, 50, 90), Bytes(Color::Green()));
  EXPECT_EQ(At(image, 50, 80), Bytes(Color::Black()));
}

}  // namespace
