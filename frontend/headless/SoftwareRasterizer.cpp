/*
 * Draws a RenderFrame into an RGBA image on the CPU. Draw sets the size and clears a float colour
 * buffer; if the frame has a camera, BeginWorld prepares the matrices and the Add methods turn the
 * world into clip-space triangles, grouped into batches that DrawWorld sorts and rasterises
 * against a depth buffer. The UI follows on top, in pixel coordinates and without a depth test,
 * and both paths write their pixels through Blend. Size, buffers, camera and batches are members
 * that each Draw refills, so the order of these steps matters and one object can draw only one
 * frame at a time.
 */
#include "frontend/headless/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/render/Texture2D.h"
#include "frontend/headless/BitmapText.h"
#include "frontend/headless/ShapeMesh.h"

namespace Frontend {
using namespace Engine;

namespace {

// The same light as the window front end, so screenshots look alike.
const Vector3 kSun = Vector3{0.35f, 1.0f, -0.45f}.Normalized();
constexpr float kAmbient = 0.5f;

// Point filtering takes the texel that holds the coordinate: u = 0.5 on a texture 16 wide gives
// column 8. The floor matters below zero, where a plain cast would round towards zero and make
// column 0 twice as wide.
Color Sample(const Texture2D& texture, float u, float v) {
  if (texture.filterMode == FilterMode::Point)
    return texture.GetPixel(static_cast<int>(std::floor(u * static_cast<float>(texture.width()))),
                            static_cast<int>(std::floor(v * static_cast<float>(texture.height()))));
  return texture.GetPixelBilinear(u, v);
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Light runs from kAmbient, for faces turned away from the sun, to 1 for faces straight towards
// it; a dot product of 0.6 gives 0.5 + 0.5 * 0.6 = 0.8. The normal is normalised here because the
// item's matrix may have scaled it. Alpha passes through unlit.
Color SoftwareRasterizer::Shade(Color base, Vector3 normal) {
  float light = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal.Normalized(), kSun));
  return {std::min(1.0f, base.r * light), std::min(1.0f, base.g * light), std::min(1.0f, base.b * light), base.a};
}

RgbaImage SoftwareRasterizer::Draw(const RenderFrame& frame, int w, int h) {
  // A width or height of zero or less means the frame's own. At least one pixel is kept, so the
  // aspect ratio never divides by zero.
  width = std::max(1, w > 0 ? w : frame.screenWidth);
  height = std::max(1, h > 0 ? h : frame.screenHeight);
  Color background = frame.hasCamera ? frame.camera.background : Color::Black();
  color.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  for (std::size_t i = 0; i < color.size(); i += 4) {
    color[i] = background.r;
    color[i + 1] = background.g;
    color[i + 2] = background.b;
    // Blend never touches this channel, so the finished image is opaque everywhere.
    color[i + 3] = 1;
  }
  if (frame.hasCamera) {
    BeginWorld(frame);
    for (const WorldItem& item : frame.items) AddItem(item);
    for (const TrailStrip& trail : frame.trails) AddTrail(trail);
    AddParticles(frame.particles);
    DrawWorld();
  }
  DrawUi(frame);
  RgbaImage image{width, height, std::vector<std::uint8_t>(color.size())};
  for (std::size_t i = 0; i < color.size(); ++i) image.pixels[i] = ToByte(color[i]);
  return image;
}

void SoftwareRasterizer::BeginWorld(const RenderFrame& frame) {
  camera = frame.camera;
  // Rebuilt from the camera's fields for the image's own aspect (a screenshot may be resized).
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  Matrix4 projection = camera.orthographic
                           ? Mat4::Orthographic(camera.orthographicSize, aspect, camera.nearClip, camera.farClip)
                           : Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
  // The view matrix undoes the camera's pose; its scale is fixed at one, so only position and
  // rotation count.
  Matrix4 view = Mat4::Inverse(Mat4::TRS(camera.position, camera.rotation, Vector3::One()));
  viewProjection = Mat4::Multiply(projection, view);
  vertices.clear();
  batches.clear();
  // Pixels with z above 1 are rejected, so 2 lies behind everything that can be drawn and the
  // first triangle at a pixel passes the depth test.
  depth.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 2.0f);
}

// The matrix is stored by columns, with the translation in elements 12 to 14. The division by w
// waits until DrawTriangle, because near-plane clipping needs the undivided values.
SoftwareRasterizer::Vertex SoftwareRasterizer::ToClip(Vector3 p, float u, float v, Color c) const {
  const Matrix4& m = viewProjection;
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14],
          m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15],
          u,
          v,
          c};
}

void SoftwareRasterizer::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
}

// Closes a batch over all triangles added since first, which counts triangles, not vertices.
// Callers therefore note first before adding and call this before the next batch starts. The sort
// distance is measured along the camera's forward axis from a single centre point, so a batch is
// ordered as a whole.
void SoftwareRasterizer::EndBatch(int sortOrder, Vector3 centre, const Texture2D* texture, std::size_t first) {
  std::size_t count = vertices.size() / 3 - first;
  if (count == 0) return;
  float distance = Vector3::Dot(centre - camera.position, camera.rotation * Vector3::Forward());
  batches.push_back({sortOrder, distance, first, count, texture});
}

void SoftwareRasterizer::AddItem(const WorldItem& item) {
  std::size_t first = vertices.size() / 3;
  bool sprite = item.shape == ShapeKind::Sprite;
  for (const MeshTriangle& tri : UnitShape(item.shape)) {
    // Sprites keep their plain colour; other shapes get one shade per triangle from its normal
    // turned into world space.
    Color c = sprite ? item.color : Shade(item.color, Mat4::MultiplyVector(item.world, tri.normal));
    Vertex v[3];
    for (int k = 0; k < 3; ++k) {
      // Sprite uv: local -0.5..0.5 across the uv rectangle.
      float u = item.uv.x + (tri.p[k].x + 0.5f) * item.uv.width, w = item.uv.y + (tri.p[k].y + 0.5f) * item.uv.height;
      v[k] = ToClip(Mat4::MultiplyPoint3x4(item.world, tri.p[k]), u, w, c);
    }
    AddTriangle(v[0], v[1], v[2]);
  }
  EndBatch(item.sortOrder, Mat4::GetPosition(item.world), sprite ? item.texture : nullptr, first);
}

// Each particle becomes a square facing the camera, p.size wide, made of two triangles along the
// diagonal a-c. Each is a batch of its own, so particles sort by distance among themselves and
// with other batches of sort order 0.
void SoftwareRasterizer::AddParticles(const std::vector<Particle>& particles) {
  Vector3 right = camera.rotation * Vector3::Right(), up = camera.rotation * Vector3::Up();
  for (const Particle& p : particles) {
    std::size_t first = vertices.size() / 3;
    Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    Vertex a = ToClip(p.position - r - u, 0, 0, p.color), b = ToClip(p.position + r - u, 0, 0, p.color);
    Vertex c = ToClip(p.position + r + u, 0, 0, p.color), d = ToClip(p.position - r + u, 0, 0, p.color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
    EndBatch(0, p.position, nullptr, first);
  }
}

void SoftwareRasterizer::AddTrail(const TrailStrip& trail) {
  std::size_t n = trail.points.size();
  // A single point has no segment, and n - 1 would be a zero divisor below.
  if (n < 2) return;
  std::size_t first = vertices.size() / 3;
  Vector3 viewDir = camera.rotation * Vector3::Forward();
  Vector3 centre;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Vector3 a = trail.points[i], b = trail.points[i + 1];
    // The ribbon widens at right angles to both the segment and the view direction, so it shows
    // its flat side to the camera.
    Vector3 side = Vector3::Cross(b - a, viewDir).Normalized() * (trail.width * 0.5f);
    // Oldest point (index 0) has the end colour, the newest the start colour.
    Color ca = Color::Lerp(trail.endColor, trail.startColor, static_cast<float>(i) / static_cast<float>(n - 1));
    // With three points the blend factors are 0, 0.5 and 1; each segment ends in the colour with
    // which the next begins.
    Color cb = Color::Lerp(trail.endColor, trail.startColor, static_cast<float>(i + 1) / static_cast<float>(n - 1));
    Vertex a0 = ToClip(a - side, 0, 0, ca), a1 = ToClip(a + side, 0, 0, ca);
    Vertex b0 = ToClip(b - side, 0, 0, cb), b1 = ToClip(b + side, 0, 0, cb);
    AddTriangle(a0, a1, b1);
    AddTriangle(a0, b1, b0);
    centre += a;
  }
  // The sum holds the start of each of the n - 1 segments, hence the divisor.
  EndBatch(trail.sortOrder, centre / static_cast<float>(n - 1), nullptr, first);
}

void SoftwareRasterizer::DrawWorld() {
  // Within one sort order the farthest batch comes first, so see-through pixels blend over what is
  // behind them. The sort is stable: on equal distance items come before trails, and trails before
  // particles, as Draw added them.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.depth > b.depth;
  });
  for (std::size_t i = 0; i < batches.size(); ++i) {
    // A higher sort order draws over everything below it, whatever the depth.
    if (i > 0 && batches[i].sortOrder != batches[i - 1].sortOrder) std::fill(depth.begin(), depth.end(), 2.0f);
    const Batch& batch = batches[i];
    for (std::size_t t = 0; t < batch.count; ++t) {
      const Vertex* v = &vertices[(batch.first + t) * 3];
      DrawClipped(v[0], v[1], v[2], batch.texture);
    }
  }
}

// Corners behind the near plane can have w at or below zero, where the perspective division breaks
// down, so they are cut off first. The other planes need no clipping: DrawTriangle limits its
// loops to the image and drops pixels with z above 1.
void SoftwareRasterizer::DrawClipped(Vertex a, Vertex b, Vertex c, const Texture2D* texture) {
  // Clip against the near plane (z ≥ -w); up to four corners remain.
  Vertex in[3] = {a, b, c}, out[4];
  int count = 0;
  auto inside = [](const Vertex& v) { return v.z >= -v.w; };
  auto lerp = [](const Vertex& p, const Vertex& q, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return Vertex{mix(p.x, q.x),
                  mix(p.y, q.y),
                  mix(p.z, q.z),
                  mix(p.w, q.w),
                  mix(p.u, q.u),
                  mix(p.v, q.v),
                  Color::Lerp(p.color, q.color, t)};
  };
  for (int i = 0; i < 3; ++i) {
    const Vertex& p = in[i];
    const Vertex& q = in[(i + 1) % 3];
    if (inside(p)) out[count++] = p;
    if (inside(p) != inside(q)) {
      float dp = p.z + p.w, dq = q.z + q.w;
      // dp and dq are the signed distances to the plane and differ in sign, so the divisor is not
      // zero. With dp = 3 and dq = -1 the new corner lies at 3 / 4 of the way from p to q.
      out[count++] = lerp(p, q, dp / (dp - dq));
    }
  }
  if (count < 3) return;
  Vertex tri[3] = {out[0], out[1], out[2]};
  DrawTriangle(tri, texture);
  // Two corners inside leave a quadrilateral, drawn as two triangles that share the edge from
  // out[0] to out[2].
  if (count == 4) {
    Vertex second[3] = {out[0], out[2], out[3]};
    DrawTriangle(second, texture);
  }
}

void SoftwareRasterizer::DrawTriangle(const Vertex* v, const Texture2D* texture) {
  float sx[3], sy[3], sz[3], iw[3];
  for (int k = 0; k < 3; ++k) {
    iw[k] = 1.0f / std::max(v[k].w, 1e-6f);
    // Maps -1..1 to the image: x / w = 0.5 at width 200 lands on 150. The next line flips y, since
    // clip space points up and image rows run down.
    sx[k] = (v[k].x * iw[k] * 0.5f + 0.5f) * static_cast<float>(width);
    sy[k] = (0.5f - v[k].y * iw[k] * 0.5f) * static_cast<float>(height);
    sz[k] = v[k].z * iw[k];
  }
  // Twice the signed area. Its sign depends on the winding, but dividing the weights by it cancels
  // that, so triangles are drawn from both sides. Slivers near zero are skipped, as they would
  // blow up the division.
  float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
  if (std::fabs(area) < 1e-9f) return;
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
  int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
  int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // b0, b1 and b2 are the pixel centre's weights for the three corners: they sum to 1, and a
      // negative one means the centre lies outside.
      float b0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
      float b1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
      float b2 = 1 - b0 - b1;
      if (b0 < 0 || b1 < 0 || b2 < 0) continue;
      // Depth was already divided by w and is linear across the screen, so the plain weights are
      // right for it, unlike for colour and uv.
      float z = b0 * sz[0] + b1 * sz[1] + b2 * sz[2];
      std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      // At equal depth the pixel drawn earlier stays, so the batch order decides between coplanar
      // surfaces.
      if (z > 1 || z >= depth[at]) continue;
      // Attributes are interpolated over w so they stay right under perspective.
      float p0 = b0 * iw[0], p1 = b1 * iw[1], p2 = b2 * iw[2], sum = p0 + p1 + p2;
      // Nearer corners weigh more: halfway between corners with w = 1 and w = 3 the shares are 0.5
      // and 0.167, which become 0.75 and 0.25 after dividing by their sum.
      p0 /= sum;
      p1 /= sum;
      p2 /= sum;
      Color c{v[0].color.r * p0 + v[1].color.r * p1 + v[2].color.r * p2,
              v[0].color.g * p0 + v[1].color.g * p1 + v[2].color.g * p2,
              v[0].color.b * p0 + v[1].color.b * p1 + v[2].color.b * p2,
              v[0].color.a * p0 + v[1].color.a * p1 + v[2].color.a * p2};
      if (texture)
        c = c * Sample(*texture, v[0].u * p0 + v[1].u * p1 + v[2].u * p2, v[0].v * p0 + v[1].v * p1 + v[2].v * p2);
      // Less than one 8-bit step of alpha counts as nothing: the pixel is neither blended nor
      // entered in the depth buffer.
      if (c.a < 1.0f / 255) continue;
      if (c.a >= 0.5f) depth[at] = z;  // see-through pixels do not hide what comes later
      Blend(x, y, c);
    }
}

// Mixes c over the stored colour by its alpha: 0.4 at alpha 0.25 over 0.8 gives 0.1 + 0.6 = 0.7. x
// and y are not checked here; both callers keep them inside the image.
void SoftwareRasterizer::Blend(int x, int y, Color c) {
  float* p = &color[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  float a = Mathf::Clamp01(c.a);
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
}

// Sorts pointers, as the frame is const and its items stay where they are. Items of equal sort
// order keep their order in the list, later ones on top.
void SoftwareRasterizer::DrawUi(const RenderFrame& frame) {
  std::vector<const UiItem*> order;
  order.reserve(frame.ui.size());
  for (const UiItem& item : frame.ui) order.push_back(&item);
  std::stable_sort(order.begin(), order.end(),
                   [](const UiItem* a, const UiItem* b) { return a->sortOrder < b->sortOrder; });
  for (const UiItem* item : order) DrawUiItem(*item);
}

void SoftwareRasterizer::DrawUiItem(const UiItem& item) {
  Rect clip{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (item.clipped) clip = Intersect(clip, item.clipRect);
  if (item.kind == UiItem::Kind::Text) {
    DrawText(item, clip);
    return;
  }
  // The fill shortens the rectangle and its uv alike, so the picture is cut off at the right
  // rather than squeezed: 0.25 of a 200 pixel bar shows the left quarter of the texture on 50
  // pixels.
  float fill = Mathf::Clamp01(item.fillAmount);
  Rect rect{item.screenRect.x, item.screenRect.y, item.screenRect.width * fill, item.screenRect.height};
  Rect uv{item.uv.x, item.uv.y, item.uv.width * fill, item.uv.height};
  FillRect(rect, clip, item.color, item.kind == UiItem::Kind::Image ? item.texture : nullptr, uv);
}

void SoftwareRasterizer::FillRect(const Rect& rect, const Rect& clip, Color c, const Texture2D* texture,
                                  const Rect& uv) {
  Rect area = Intersect(rect, clip);
  if (area.width <= 0 || area.height <= 0 || rect.width <= 0 || rect.height <= 0) return;
  // Pixels whose centres fall inside.
  int x0 = static_cast<int>(std::ceil(area.x - 0.5f)), x1 = static_cast<int>(std::ceil(area.xMax() - 0.5f));
  // The end is exclusive: a rectangle from 10 to 20 covers rows 10 to 19, so rectangles that share
  // an edge neither overlap nor leave a gap.
  int y0 = static_cast<int>(std::ceil(area.y - 0.5f)), y1 = static_cast<int>(std::ceil(area.yMax() - 0.5f));
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      Color pixel = c;
      if (texture) {
        // Measured from the whole rectangle, not the clipped area, so clipping hides part of the
        // texture without shifting or rescaling it.
        float fx = (static_cast<float>(x) + 0.5f - rect.x) / rect.width,
              fy = (static_cast<float>(y) + 0.5f - rect.y) / rect.height;
        pixel = c * Sample(*texture, uv.x + fx * uv.width, uv.yMax() - fy * uv.height);  // screen y down, texture v up
      }
      if (pixel.a >= 1.0f / 255) Blend(x, y, pixel);
    }
}

void SoftwareRasterizer::DrawText(const UiItem& item, const Rect& clip) {
  BitmapTextLayout layout = LayOutText(item.text, static_cast<float>(item.fontSize), item.screenRect.width);
  // The alignment counts row by row through a 3 by 3 grid: 5 gives column 2 and row 1, right and
  // middle. Each step moves the text by half the spare space, so 0, 1 and 2 mean start, centre and
  // end.
  int column = static_cast<int>(item.align) % 3, row = static_cast<int>(item.align) / 3;
  float top = item.screenRect.y + (item.screenRect.height - layout.height) * 0.5f * static_cast<float>(row);
  for (const BitmapTextLine& line : layout.lines) {
    float left = item.screenRect.x + (item.screenRect.width - line.width) * 0.5f * static_cast<float>(column);
    for (const Rect& block : line.blocks) {
      Rect r{left + block.x, top + block.y, block.width, block.height};
      FillRect(r, clip, item.color, nullptr, {});
      // Bold draws every block a second time, half a font unit further right.
      if (item.bold) FillRect({r.x + layout.scale * 0.5f, r.y, r.width, r.height}, clip, item.color, nullptr, {});
    }
  }
}

}  // namespace Frontend
