#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object/kind_cache.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

class Canvas;
class CanvasScaler;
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
// sizes the root canvases to the screen and, for each root canvas that changed since the last
// refresh, brings every rectangle's local position up to date and rebuilds its layout (see
// LayoutRebuilder). A canvas changed when the object tree did (World::treeVersion: an object
// made, activated, moved or destroyed, a behaviour switched) or when a change was noted on a
// rectangle inside it (RectTransform::NoteLayoutChange: a size, a label's text, a sprite, a
// layout element's sizes). A canvas where nothing changed costs nothing; settings written to a
// public field (a group's spacing, a label's font size) are laid out with the next change, or at
// once after LayoutRebuilder::MarkLayoutForRebuild. Made with the first canvas.
class CanvasSystem : public WorldSystem {
 public:
  explicit CanvasSystem(World& world);

  // The update, at once (after changing UI mid-frame, say).
  void Refresh();
  // The canvases that head a drawing order (roots and canvases overriding sorting), bottom first.
  std::vector<Canvas*> SortedCanvases() const;
  // Every enabled graphic under them, back to front. Kept between calls: listed again only after
  // the object tree changed or the heads or their sorting orders did.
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
    // As of rootsTree_: whether it is a root, and its object's scaler (a component added or
    // destroyed changes the tree's version).
    bool root = false;
    const CanvasScaler* scaler = nullptr;
  };
  // Brings the entries' root flags up to the tree's version (they change with it only).
  void KnowRoots() const;
  // The enabled heads into heads_, bottom first.
  void SortHeads() const;
  void Collect(GameObject& go, Canvas& head, int sortingOrder, int& depth, std::vector<DrawnGraphic>& out) const;
  static void SyncTree(GameObject& go);
  bool OverridingCanvasOn(const GameObject& go) const;

  World& world_;
  mutable std::vector<Entry> canvases_;
  uint64_t nextSeq_ = 0;
  mutable uint64_t rootsTree_ = 0;
  mutable bool rootsKnown_ = false;
  // What the last refresh saw: the tree's version and the epoch of rectangle changes.
  uint64_t seenTree_ = 0;
  uint64_t seenEpoch_ = 0;
  bool refreshedOnce_ = false;
  // Storage kept between frames. A refresh reached from inside a refresh (a layout changing the
  // canvases) sorts into its own.
  mutable std::vector<const Entry*> heads_;
  mutable std::vector<Canvas*> drawHeads_;
  // The drawing order as last listed, and what it was listed for.
  mutable std::vector<DrawnGraphic> drawn_;
  mutable std::vector<std::pair<Canvas*, int>> drawnHeads_;
  mutable uint64_t drawnTree_ = 0;
  mutable bool drawnValid_ = false;
  struct Head {
    Canvas* canvas;
    bool root;
    const CanvasScaler* scaler;
  };
  std::vector<Head> refreshOrder_;
  LayoutRebuilder::Scratch layout_;  // the layout's lists, kept between frames
  bool refreshing_ = false;
  mutable KindCache<Canvas> canvasKind_;
  mutable KindCache<Graphic> graphicKind_;
};

}  // namespace engine
