/*
 * Draws the canvases' images and texts, and the immediate-mode labels, as triangles in one shared
 * batch. BeginFrame records the visible graphics in draw order, each with the camera it belongs to
 * and whether it hides everything behind it. Covers and Draw then read that record for one camera
 * at a time, with a null camera standing for canvases that have none. BeginFrame therefore has to
 * run first, and the recorded graphics must still exist when Draw reads them.
 */
#include "engine/backend/windowed/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/windowed/font_atlas.h"
#include "engine/backend/windowed/image_geometry.h"
#include "engine/backend/windowed/sprite_uv.h"
#include "engine/backend/windowed/text_layout.h"
#include "engine/backend/windowed/texture_cache.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "engine/core/world/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/rect_mask_2d.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {

Vector3 ToWorld(const Matrix4x4& m, float x, float y) { return m.MultiplyPoint3x4({x, y, 0}); }

Color Faded(Color c, float fade) {
  c.a *= fade;
  return c;
}

}  // namespace

UiPass::UiPass(TextureCache& textures, FontAtlas& fonts, VertexBatch& batch)
    : textures_(textures), fonts_(fonts), batch_(batch) {}

// Intersects the target with the masks on the graphic's own object and on its ancestors, up to the
// root canvas. World coordinates are compared directly with target pixels. No value means no mask
// applies; a rectangle of zero size means everything is masked away.
std::optional<PixelRect> UiPass::ClipFor(const Graphic& graphic, int width, int height) const {
  float x0 = 0, y0 = 0, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
  bool clipped = false;
  for (const GameObject* go = graphic.gameObject(); go; go = go->parent()) {
    for (const RectMask2D* mask : go->GetComponents<RectMask2D>()) {
      const auto* rt = AsRect(mask->transform());
      if (!mask->isActiveAndEnabled() || !rt) continue;
      Vector3 corners[4];
      rt->GetWorldCorners(corners);
      // The mask becomes the upright box around its four corners, so a turned mask clips to its
      // bounds and not to its slanted edges.
      float mx0 = corners[0].x, my0 = corners[0].y, mx1 = corners[0].x, my1 = corners[0].y;
      for (const Vector3& c : corners) {
        mx0 = std::min(mx0, c.x);
        my0 = std::min(my0, c.y);
        mx1 = std::max(mx1, c.x);
        my1 = std::max(my1, c.y);
      }
      x0 = std::max(x0, mx0);
      y0 = std::max(y0, my0);
      x1 = std::min(x1, mx1);
      y1 = std::min(y1, my1);
      clipped = true;
    }
    // Tested after the masks of this object, so a mask on the root canvas itself still counts.
    if (go->GetComponent<Canvas>() && go->GetComponent<Canvas>()->isRootCanvas()) break;
  }
  if (!clipped) return std::nullopt;
  PixelRect r;
  r.x = static_cast<int>(std::floor(x0));
  r.y = static_cast<int>(std::floor(y0));
  // Rounds outwards to keep partly covered pixels: 10.4 to 20.2 becomes x 10 and width 11. Masks
  // that do not overlap would give a negative width, which is held at 0.
  r.width = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
  r.height = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
  return r;
}

void UiPass::AddImage(const Image& image, Color color) {
  const RectTransform* rt = image.rectTransform();
  const SpritePtr sprite = image.sprite();
  if (!rt || !sprite) return;
  const Matrix4x4 m = rt->localToWorldMatrix();
  const GLuint texture = textures_.Get(sprite->texture).id;
  const auto points = ImageTriangles(image.drawnRect(), image.type, image.fillMethod, image.fillOrigin,
                                     image.fillClockwise, image.fillAmount());
  // Three points in a row make one triangle.
  for (size_t i = 0; i + 2 < points.size(); i += 3) {
    BatchVertex v[3];
    for (int k = 0; k < 3; ++k) {
      const ImagePoint& p = points[i + static_cast<size_t>(k)];
      v[k] = BatchVertex::Make(ToWorld(m, p.position.x, p.position.y), SpriteTexCoord(sprite.get(), p.uv), color);
    }
    batch_.AddTriangle(v[0], v[1], v[2], texture);
  }
}

// Takes the label's quads from the cache, laying it out only when the key has changed. Position
// and fade are left out of the key and applied to the cached quads here, so a label that moves or
// fades needs no new layout.
void UiPass::AddText(const Text& text, float fade) {
  const RectTransform* rt = text.rectTransform();
  if (!rt || text.plainText().empty() || !fonts_.available()) return;
  const Matrix4x4 m = rt->localToWorldMatrix();
  LabelCache::Key key;
  key.text = text.text();
  key.richText = text.richText;
  key.font = fonts_.FontIndex(text.font);
  key.fontSize = text.fontSize;
  key.lineSpacing = text.lineSpacing;
  key.alignment = text.alignment;
  key.rect = rt->rect();
  // The length of the matrix's first column is the scale along the label's x axis whatever its
  // rotation: a column of (0, 2, 0) gives 2 pixels per unit. A scale near zero falls back to 1,
  // since layout divides by it.
  const float scale = Vector3(m(0, 0), m(1, 0), m(2, 0)).magnitude();
  key.pixelsPerUnit = scale > 1e-6f ? scale : 1.0f;
  key.color = text.color();
  key.gradient = text.enableVertexGradient;
  // The corners enter the key only while the gradient is on, so editing an unused one costs no
  // layout. Their order is that of Quad::corners: bottom left, top left, top right, bottom right.
  if (key.gradient) {
    const VertexGradient& g = text.vertexGradient;
    key.gradientCorners[0] = g.bottomLeft;
    key.gradientCorners[1] = g.topLeft;
    key.gradientCorners[2] = g.topRight;
    key.gradientCorners[3] = g.bottomRight;
  }
  // Cached quads hold atlas coordinates, which are worthless once the atlas has started over.
  key.atlasGeneration = fonts_.generation();
  const std::vector<LabelCache::Quad>& quads =
      labels_.Get(&text, key, [&](std::vector<LabelCache::Quad>& out) { LayOut(text, key, out); });
  const GLuint atlas = fonts_.texture();
  for (const LabelCache::Quad& q : quads) {
    const Rect& b = q.box;
    batch_.AddQuad(BatchVertex::Make(ToWorld(m, b.xMin(), b.yMin()), {q.uvMin.x, q.uvMin.y}, Faded(q.corners[0], fade)),
                   BatchVertex::Make(ToWorld(m, b.xMin(), b.yMax()), {q.uvMin.x, q.uvMax.y}, Faded(q.corners[1], fade)),
                   BatchVertex::Make(ToWorld(m, b.xMax(), b.yMax()), {q.uvMax.x, q.uvMax.y}, Faded(q.corners[2], fade)),
                   BatchVertex::Make(ToWorld(m, b.xMax(), b.yMin()), {q.uvMax.x, q.uvMin.y}, Faded(q.corners[3], fade)),
                   atlas);
  }
}

// Builds the quads for one cache entry. Layout settings come from the key, while the parsed text
// and the gradient come from the label, so anything new that affects the result must also go into
// the key.
void UiPass::LayOut(const Text& text, const LabelCache::Key& key, std::vector<LabelCache::Quad>& out) {
  ParsedRichText parsed{text.plainText(), text.runs()};
  TextLayoutInput in;
  in.text = &parsed;
  in.font = key.font;
  in.fontSize = key.fontSize;
  in.lineSpacing = key.lineSpacing;
  in.alignment = key.alignment;
  in.rect = key.rect;
  in.pixelsPerUnit = key.pixelsPerUnit;
  in.color = key.color;
  const TextLayoutResult laid = LayoutText(in, fonts_);

  // White leaves the base colour as it is when multiplied. The corners apply to each quad
  // separately, so the gradient runs across every glyph and not across the whole label.
  const VertexGradient gradient = key.gradient ? text.vertexGradient : VertexGradient(Color::white());
  const auto quad = [&](const Rect& box, Vector2 uvMin, Vector2 uvMax, Color base) {
    out.push_back({box, uvMin, uvMax,
                   {gradient.bottomLeft * base, gradient.topLeft * base, gradient.topRight * base,
                    gradient.bottomRight * base}});
  };
  for (const PlacedGlyph& g : laid.glyphs) {
    Vector2 uvMin, uvMax;
    if (fonts_.Locate(in.font, g.face, g.pixelSize, g.codePoint, uvMin, uvMax)) quad(g.box, uvMin, uvMax, g.color);
  }
  // Strokes sample a single white point of the atlas, which gives a solid colour without switching
  // texture.
  const Vector2 white = fonts_.whiteUV();
  for (const PlacedLine& l : laid.lines) quad(l.box, white, white, l.color);
}

// Lays the label out afresh on each call, without the label cache. Pixels per unit stays at 1, so
// the font size is in target pixels.
void UiPass::AddGuiLabel(const GuiLabel& label, int height) {
  if (label.text.empty() || !fonts_.available()) return;
  // Plain text: one run in the label's own style.
  ParsedRichText parsed{label.text, {RichTextRun{0, label.text.size(), {}}}};
  TextLayoutInput in;
  in.text = &parsed;
  in.font = fonts_.FontIndex("Default");
  in.fontSize = static_cast<float>(label.style.fontSize);
  in.alignment = label.style.alignment;
  in.rect = Rect(0, 0, label.position.width, label.position.height);
  in.color = label.style.textColor;
  // Only '\n' starts a new line here; long text runs past the rectangle.
  in.wrap = false;
  const TextLayoutResult laid = LayoutText(in, fonts_);
  // The label's rectangle counts from the top-left, y down; the target's from the bottom-left.
  const float x0 = label.position.x;
  // In a target 600 high, a label at y 10 with height 20 has its bottom edge at 570.
  const float y0 = static_cast<float>(height) - label.position.y - label.position.height;
  const GLuint atlas = fonts_.texture();
  for (const PlacedGlyph& g : laid.glyphs) {
    Vector2 uvMin, uvMax;
    if (!fonts_.Locate(in.font, g.face, g.pixelSize, g.codePoint, uvMin, uvMax)) continue;
    const Rect& b = g.box;
    const Color c = g.color;
    batch_.AddQuad(BatchVertex::Make({x0 + b.xMin(), y0 + b.yMin(), 0}, {uvMin.x, uvMin.y}, c),
                   BatchVertex::Make({x0 + b.xMin(), y0 + b.yMax(), 0}, {uvMin.x, uvMax.y}, c),
                   BatchVertex::Make({x0 + b.xMax(), y0 + b.yMax(), 0}, {uvMax.x, uvMax.y}, c),
                   BatchVertex::Make({x0 + b.xMax(), y0 + b.yMin(), 0}, {uvMax.x, uvMin.y}, c), atlas);
  }
}

// The root canvas decides for those nested in it. A canvas whose camera is missing or inactive
// gets null and so is drawn in the pass without a camera.
const Camera* UiPass::DrawingCamera(const Canvas& canvas) {
  const Canvas* root = canvas.rootCanvas();
  if (!root || root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  const Camera* camera = root->worldCamera.get();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void UiPass::EndFrame() { labels_.EndFrame(); }

// Leaves out the graphic's own colour alpha, which callers have to bring in themselves.
float UiPass::Fade(const Graphic& graphic) const {
  return graphic.rendererAlpha() * CanvasGroup::EffectiveAlpha(graphic.gameObject());
}

// Draw skips everything before a graphic that passes this test, so each doubtful case must answer
// false; that costs only some extra drawing, while a wrong true would make graphics disappear.
bool UiPass::FillsTheScreen(const Graphic& graphic, int width, int height) const {
  const auto* image = dynamic_cast<const Image*>(&graphic);
  if (!image || image->type != Image::Type::Simple || !image->sprite() || !image->rectTransform()) return false;
  if (image->color().a < 1.0f || Fade(graphic) < 1.0f || textures_.Get(image->sprite()->texture).translucent) {
    return false;
  }
  const Matrix4x4 m = image->rectTransform()->localToWorldMatrix();
  // The corner test below uses two opposite corners, which describe the shape only while its sides
  // are upright.
  if (m(0, 1) != 0 || m(1, 0) != 0) return false;  // turned or skewed
  const Rect r = image->drawnRect();
  const Vector3 a = ToWorld(m, r.xMin(), r.yMin()), b = ToWorld(m, r.xMax(), r.yMax());
  // Taking the minimum and maximum of both corners keeps the test right for a mirrored image,
  // whose corners swap sides.
  const bool fills = std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= static_cast<float>(width) &&
                     std::max(a.y, b.y) >= static_cast<float>(height);
  if (!fills) return false;
  const std::optional<PixelRect> clip = ClipFor(graphic, width, height);
  // A mask may cut a large image down, so the clip has to span the whole target as well.
  return !clip || (clip->x <= 0 && clip->y <= 0 && clip->x + clip->width >= width && clip->y + clip->height >= height);
}

void UiPass::BeginFrame(World& world, int width, int height) {
  // Cleared before the early return, so a world without canvases does not draw the previous
  // frame's graphics.
  frame_.clear();
  auto* canvases = world.FindSystem<CanvasSystem>();
  if (!canvases) return;
  for (const DrawnGraphic& d : canvases->GraphicsInDrawOrder()) {
    if (!d.canvas || !d.graphic->drawsSomething()) continue;
    frame_.push_back({d.graphic, DrawingCamera(*d.canvas), FillsTheScreen(*d.graphic, width, height)});
  }
}

// Tells whether some canvas graphic of this camera hides the whole target; null asks about the
// canvases without a camera.
bool UiPass::Covers(const Camera* camera) const {
  return std::any_of(frame_.begin(), frame_.end(), [&](const Drawn& d) { return d.camera == camera && d.cover; });
}

// Width and height should be those given to BeginFrame, because the covers were judged against
// them.
void UiPass::Draw(World& world, int width, int height, const Camera* camera) {
  auto* gui = world.FindSystem<GuiSystem>();
  // From the last cover of this camera's canvases on: the graphics before it are hidden.
  size_t first = 0;
  bool any = false;
  for (size_t i = 0; i < frame_.size(); ++i) {
    if (frame_[i].camera != camera) continue;
    any = true;
    // The cover itself is still drawn: with covers at 1 and 3, drawing starts at 3.
    if (frame_[i].cover) first = i;
  }
  const std::vector<GuiLabel> noLabels;
  // The labels belong to the pass without a camera, so passes for other cameras do not repeat
  // them.
  const std::vector<GuiLabel>& labels = gui && !camera ? gui->lastFrameLabels() : noLabels;
  if (!any && labels.empty()) return;
  fonts_.Trim();
  // A full font atlas starts over mid-pass; the pass is then laid out once more on the new one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = fonts_.generation();
    // Drops the first attempt's quads, whose coordinates point into the old atlas.
    batch_.Clear();
    for (size_t i = first; any && i < frame_.size(); ++i) {
      if (frame_[i].camera != camera) continue;
      const Graphic* g = frame_[i].graphic;
      const float fade = Fade(*g);
      if (fade <= 0) continue;
      batch_.SetClip(ClipFor(*g, width, height));
      if (const auto* image = dynamic_cast<const Image*>(g)) {
        if (image->color().a * fade > 0) AddImage(*image, Faded(image->color(), fade));
      } else if (const auto* text = dynamic_cast<const Text*>(g)) {
        AddText(*text, fade);
      }
    }
    // Otherwise the last graphic's mask would also cut the labels.
    batch_.SetClip(std::nullopt);
    // The immediate-mode labels go over every canvas.
    for (const GuiLabel& label : labels) AddGuiLabel(label, height);
    // An unchanged generation means all coordinates in the batch belong to the current atlas. The
    // second attempt is the last, so text too varied for one atlas cannot loop here forever.
    if (fonts_.generation() == generation) break;
  }
  batch_.Draw();
}

}  // namespace engine
