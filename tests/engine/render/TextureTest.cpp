/*
 * Checks that pixel data survives the trip between a Texture2D, PNG bytes and a file on disk, and
 * that a sprite maps the right part of its texture. A small picture with no symmetry feeds the PNG
 * tests, so swapped rows or columns show up. Texture2D counts rows from the bottom while decoded
 * images hold the top row first, and the encoder has to turn them over. A refused load from memory
 * returns false and leaves the texture alone; a bad or absent file throws.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

std::unique_ptr<Texture2D> Checker() {
  auto texture = std::make_unique<Texture2D>(3, 2);
  texture->SetPixel(0, 0, Color::Red());   // bottom-left
  texture->SetPixel(2, 1, Color::Blue());  // top-right
  // A partial alpha shows up a codec that keeps only fully opaque or fully clear pixels.
  texture->SetPixel(1, 1, {0, 1, 0, 0.5f});
  return texture;
}

TEST(TextureTest, PngRoundTripKeepsPixelsAndBottomUpRows) {
  auto owned = Checker();
  Texture2D& original = *owned;
  std::vector<std::uint8_t> png = original.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Texture2D loaded(1, 1);
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.width(), 3);
  EXPECT_EQ(loaded.height(), 2);
  EXPECT_EQ(loaded.Pixels(), original.Pixels());
  // In the file the top row comes first: its last pixel is the blue one.
  auto decoded = DecodeImage(png);
  ASSERT_TRUE(decoded);
  // The index is (row × width + column) × 4 + channel: blue is (0 × 3 + 2) × 4 + 2 = 10 and red is
  // (1 × 3 + 0) × 4 + 0 = 12.
  EXPECT_EQ(decoded->pixels[2 * 4 + 2], 255);            // row 0 (top), column 2, blue
  EXPECT_EQ(decoded->pixels[(1 * 3 + 0) * 4 + 0], 255);  // row 1 (bottom), column 0, red
}

TEST(TextureTest, LoadImageRefusesGarbageAndKeepsTheTexture) {
  auto owned = Checker();
  Texture2D& texture = *owned;
  std::uint64_t version = texture.Version();
  // Starts like a real PNG but ends inside the eight-byte signature, so a look at the first
  // letters alone would not refuse it.
  std::vector<std::uint8_t> garbage{0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(texture.LoadImage(garbage));
  EXPECT_FALSE(texture.LoadImage({}));
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.GetPixel(0, 0), Color::Red());
  EXPECT_EQ(texture.Version(), version);
}

TEST(TextureTest, BlocksOfPixelsCopyAndCheckTheirBounds) {
  Texture2D badge(2, 1);
  badge.SetPixels({Color::White(), Color::Black()});
  Texture2D button(4, 4);
  // Stamp into the top-left corner: row height − badge height, counting from the bottom.
  button.SetPixels(0, button.height() - badge.height(), badge.width(), badge.height(), badge.GetPixels());
  button.Apply();
  EXPECT_EQ(button.GetPixel(0, 3), Color::White());
  EXPECT_EQ(button.GetPixel(1, 3), Color::Black());
  EXPECT_EQ(button.GetPixel(0, 2), Color::Clear());
  // Column 3 plus width 2 passes the right edge of a texture 4 wide. The 2 × 2 block on the next
  // line fits, but it needs four colours and gets two, hence the other exception type.
  EXPECT_THROW(button.SetPixels(3, 3, 2, 1, badge.GetPixels()), std::out_of_range);
  EXPECT_THROW(button.SetPixels(0, 0, 2, 2, badge.GetPixels()), std::invalid_argument);
  EXPECT_THROW(Texture2D(0, 5), std::invalid_argument);
  EXPECT_EQ(button.GetPixel(-5, 99), button.GetPixel(0, 3));  // clamped reads
}

TEST(TextureTest, PngFileWriteAndReadBack) {
  Testing::TempDir dir;
  auto owned = Checker();
  Texture2D& original = *owned;
  auto path = dir.path() / "shots" / "a.png";
  // Nothing in the test makes the "shots" folder, so the write has to create it.
  WritePngFile(path, {3, 2, DecodeImage(original.EncodeToPNG())->pixels});
  auto loaded = Texture2D::FromFile(path);
  EXPECT_EQ(loaded->Pixels(), original.Pixels());
  EXPECT_EQ(loaded->GetName(), "a");
  std::ofstream(dir.path() / "bad.png") << "not a picture";
  EXPECT_THROW(Texture2D::FromFile(dir.path() / "bad.png"), std::runtime_error);
  EXPECT_THROW(Texture2D::FromFile(dir.path() / "missing.png"), std::runtime_error);
}

TEST(SpriteTest, CreateMapsThePixelRectAndKeepsASharedTextureAlive) {
  auto texture = std::make_shared<Texture2D>(200, 100);
  std::weak_ptr<Texture2D> watch = texture;
  auto sprite = Sprite::Create(std::shared_ptr<const Texture2D>(texture), Rect(50, 0, 100, 50), {0.5f, 0.5f});
  // From here on only the sprite can keep the texture alive.
  texture.reset();
  EXPECT_FALSE(watch.expired());
  // Pixels divided by the texture size: 50 / 200 = 0.25 and 100 / 200 = 0.5 across, 50 / 100 = 0.5
  // up.
  EXPECT_EQ(sprite->uv, Rect(0.25f, 0, 0.5f, 0.5f));
  EXPECT_EQ(sprite->size, Vector2(100, 50));
  EXPECT_EQ(sprite->rect(), Rect(50, 0, 100, 50));
  EXPECT_EQ(sprite->WorldSize(), Vector2(1, 0.5f));
  EXPECT_FLOAT_EQ(sprite->Aspect(), 2);
  EXPECT_THROW(Sprite::Create(sprite->texture, Rect(150, 0, 100, 50), {0.5f, 0.5f}), std::invalid_argument);
  EXPECT_THROW(Sprite::Create(static_cast<const Texture2D*>(nullptr), Rect(0, 0, 1, 1), {0.5f, 0.5f}),
               std::invalid_argument);
}

}  // namespace
