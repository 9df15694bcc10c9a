/*
 * Builds sprites from a pixel rectangle of a texture, storing it as fractions of the texture's
 * size, and converts it back to pixels on request. Both Create overloads share the same checks;
 * they differ in whether the sprite keeps the texture alive.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>
#include <string>

#include "engine/render/Texture2D.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(const Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  if (!texture) throw std::invalid_argument("Sprite::Create: no texture");
  auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // Touching the far edge is allowed: x 96 with width 32 fits a texture 128 wide.
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > w || rect.yMax() > h)
    throw std::invalid_argument("Sprite::Create: rect (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) +
                                ", " + std::to_string(rect.width) + ", " + std::to_string(rect.height) +
                                ") does not lie inside the " + std::to_string(texture->width()) + "x" +
                                std::to_string(texture->height()) + " texture");
  if (pixelsPerUnit <= 0) throw std::invalid_argument("Sprite::Create: pixelsPerUnit must be positive");
  // On that texture, x 96 and width 32 become 0.75 and 0.25.
  auto sprite = std::make_shared<Sprite>(texture, Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h),
                                         Vector2(rect.width, rect.height), pivot);
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->SetName(texture->GetName());
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = Create(texture.get(), rect, pivot, pixelsPerUnit);
  // Shares ownership of the texture, which the raw-pointer overload leaves to its caller.
  sprite->owner = std::move(texture);
  return sprite;
}

Rect Sprite::rect() const {
  // Without a texture there is nothing to scale the fractions by, so the rectangle starts at the
  // origin.
  if (!texture) return {0, 0, size.x, size.y};
  auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {uv.x * w, uv.y * h, uv.width * w, uv.height * h};
}

}  // namespace Engine
