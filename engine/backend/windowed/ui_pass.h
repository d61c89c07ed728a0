#pragma once
#include <optional>

#include "engine/backend/windowed/vertex_batch.h"

namespace engine {

class Camera;
class Canvas;
class FontAtlas;
struct GuiLabel;
class Graphic;
class Image;
class Text;
class TextureCache;
class World;

// Draws the World's canvases over what is already in the target, in the UI's drawing order:
// images with their sprites, colours and fill, labels through the font atlas, each faded by its
// renderer alpha and canvas groups and clipped by the RectMask2Ds above it; then the immediate-mode
// labels of the last frame on top. A root canvas in ScreenSpaceCamera mode whose camera is
// enabled is drawn with that camera (Draw with the camera, right after the camera's 3D view);
// every other canvas, and the immediate-mode labels, with no camera, after all cameras.
// UI world space is
// screen pixels, so a graphic's world corners are where it lands.
class UiPass {
 public:
  UiPass(TextureCache& textures, FontAtlas& fonts, VertexBatch& batch);

  // The batch's program must be in use; width and height are the target's pixels.
  void Draw(World& world, int width, int height, const Camera* camera = nullptr);
  // The camera that draws the canvas heading a drawing order: none for overlay canvases.
  static const Camera* DrawingCamera(const Canvas& canvas);

 private:
  void AddImage(const Image& image, Color color);
  void AddText(const Text& text, float fade);
  void AddGuiLabel(const GuiLabel& label, int height);
  std::optional<PixelRect> ClipFor(const Graphic& graphic, int width, int height) const;

  TextureCache& textures_;
  FontAtlas& fonts_;
  VertexBatch& batch_;
};

}  // namespace engine
