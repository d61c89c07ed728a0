#pragma once
#include <optional>
#include <vector>

#include "engine/backend/windowed/label_cache.h"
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
// UI world space is screen pixels, so a graphic's world corners are where it lands. Labels keep
// their layout from frame to frame until they change (see LabelCache). An opaque image that fills
// the whole screen (a full-screen view's backdrop) hides what is drawn before it: the graphics
// under it are not drawn, and Covers tells the 3D pass which views it hides.
class UiPass {
 public:
  UiPass(TextureCache& textures, FontAtlas& fonts, VertexBatch& batch);

  // Takes the frame's drawing order, once for all the frame's Draws; width and height are the
  // target's pixels.
  void BeginFrame(World& world, int width, int height);
  // Whether the canvases drawn with `camera` (none: the overlay ones) hold a full-screen opaque image.
  bool Covers(const Camera* camera) const;
  // The batch's program must be in use.
  void Draw(World& world, int width, int height, const Camera* camera = nullptr);
  // After the frame's last Draw: forgets the layouts of labels no pass drew.
  void EndFrame();
  // The camera that draws the canvas heading a drawing order: none for overlay canvases.
  static const Camera* DrawingCamera(const Canvas& canvas);

 private:
  void AddImage(const Image& image, Color color);
  void AddText(const Text& text, float fade);
  void LayOut(const Text& text, const LabelCache::Key& key, std::vector<LabelCache::Quad>& out);
  void AddGuiLabel(const GuiLabel& label, int height);
  std::optional<PixelRect> ClipFor(const Graphic& graphic, int width, int height) const;
  float Fade(const Graphic& graphic) const;
  bool FillsTheScreen(const Graphic& graphic, int width, int height) const;

  struct Drawn {
    const Graphic* graphic;
    const Camera* camera;  // that draws it, none for the overlay
    bool cover;            // fills the screen, opaque
  };
  std::vector<Drawn> frame_;

  TextureCache& textures_;
  FontAtlas& fonts_;
  VertexBatch& batch_;
  LabelCache labels_;
};

}  // namespace engine
