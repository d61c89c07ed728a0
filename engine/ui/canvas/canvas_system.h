#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/kind_cache.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

// A graphic in drawing order.
struct DrawnGraphic {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas whose drawing order it is in
  int sortingOrder = 0;
  int depth = 0;  // position in the whole drawing order
};

// The World's enabled canvases. Before the event system runs and again before rendering it
// sizes the root canvases to the screen, brings every rectangle's local position up to date and
// rebuilds every layout (see LayoutRebuilder). Made with the first canvas.
class CanvasSystem : public WorldSystem {
 public:
  explicit CanvasSystem(World& world);

  // The whole update, at once (after changing UI mid-frame, say).
  void Refresh();
  // The canvases that head a drawing order (roots and canvases overriding sorting), bottom first.
  std::vector<Canvas*> SortedCanvases() const;
  // Every enabled graphic under them, back to front.
  std::vector<DrawnGraphic> GraphicsInDrawOrder() const;
  // The same into `out` (cleared first), whose storage a caller keeps so that steady frames
  // allocate nothing.
  void SortedCanvases(std::vector<Canvas*>& out) const;
  void GraphicsInDrawOrder(std::vector<DrawnGraphic>& out) const;

  // The first enabled canvas among the object's components, or none (for the canvas's walks up
  // the hierarchy, made many times a frame).
  Canvas* EnabledCanvasOn(const GameObject& go) const;

  // Called by Canvas when it is enabled and disabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  struct Entry {
    Ref<Canvas> canvas;
    uint64_t seq;
  };
  void Collect(GameObject& go, Canvas& head, int sortingOrder, int& depth, std::vector<DrawnGraphic>& out) const;
  static void SyncTree(GameObject& go);
  bool OverridingCanvasOn(const GameObject& go) const;

  std::vector<Entry> canvases_;
  uint64_t nextSeq_ = 0;
  // Storage kept between frames. A refresh reached from inside a refresh (a layout changing the
  // canvases) sorts into its own.
  mutable std::vector<const Entry*> heads_;
  mutable std::vector<Canvas*> drawHeads_;
  std::vector<Canvas*> refreshOrder_;
  LayoutRebuilder::Scratch layout_;  // the layout's lists, kept between frames
  bool refreshing_ = false;
  mutable KindCache<Canvas> canvasKind_;
  mutable KindCache<Graphic> graphicKind_;
};

}  // namespace engine
