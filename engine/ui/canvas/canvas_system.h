#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object/kind_cache.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

class Canvas;
class CanvasScaler;
class GameObject;
class Graphic;
class RectTransform;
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
// LayoutRebuilder). A canvas changed when the object tree did at or under it (the World tells
// which object changed: one made, activated, moved, reordered or destroyed, a behaviour switched;
// a move counts where the object left and where it arrived) or when a change was noted on a
// rectangle inside it (RectTransform::NoteLayoutChange: a size, a label's text, a sprite, a
// layout element's sizes). A change under no canvas, or a frame without changes, costs nothing:
// a root is sized again only when the screen, its scale or its own rectangle changed, and the
// heads are sorted again only when a canvas came, went or changed its place. Settings written to
// a public field (a group's spacing, a label's font size) are laid out with the next change, or
// at once after LayoutRebuilder::MarkLayoutForRebuild. Made with the first canvas.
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
    GameObject* object;  // the canvas's, for the walks of tree changes
    uint64_t seq;
    // As of the last KnowRoots: whether it is a root, and its object's scaler.
    bool root = false;
    const CanvasScaler* scaler = nullptr;
    // What its place in the drawing order was worked out from.
    int sortingOrder = 0;
    bool overrideSorting = false;
  };
  // A root as the refresh walks it, and what it was last sized for (the screen, its scale, its
  // rectangle's world version).
  struct Root {
    Canvas* canvas;
    const CanvasScaler* scaler;
    const RectTransform* rect;  // a new transform on its object lists the roots again
    bool sized = false;
    Vector2 screen{};
    float scale = 0;
    uint64_t pose = 0;
  };
  // The World's word that the tree changed at `changed`: marks the canvases at or above it for
  // layout, and those at or below it too (a move may have made or unmade roots).
  void TreeChanged(GameObject& changed);
  // The roots, their scalers and the heads may have changed.
  void ForgetRoots();
  // Brings the entries' root flags up to date after ForgetRoots; a canvas that became a root is
  // sized and laid out at the next refresh.
  void KnowRoots() const;
  // The enabled heads into heads_, bottom first.
  void SortHeads() const;
  // Sizes a root canvas unless nothing it is sized from changed since it last was.
  void SizeRoot(Root& root, bool listed, Vector2 screen, uint64_t since);
  void Collect(GameObject& go, Canvas& head, int sortingOrder, int& depth, std::vector<DrawnGraphic>& out) const;
  static void SyncTree(GameObject& go);
  bool OverridingCanvasOn(const GameObject& go) const;

  World& world_;
  mutable std::vector<Entry> canvases_;
  uint64_t nextSeq_ = 0;
  mutable bool rootsKnown_ = false;
  // Grows with each ForgetRoots: a refresh tells from it that a layout changed the roots.
  uint64_t rootsVersion_ = 0;
  // Grows with every change the drawing order may follow (a tree change under a canvas, a
  // canvas come or gone).
  uint64_t drawVersion_ = 0;
  mutable bool anyDue_ = false;  // some canvas was marked since the last refresh
  uint64_t seenEpoch_ = 0;  // the epoch of rectangle changes the last refresh closed
  // Storage kept between frames. A refresh reached from inside a refresh (a layout changing the
  // canvases) sorts into its own.
  mutable std::vector<const Entry*> heads_;
  mutable bool headsKnown_ = false;
  mutable std::vector<Canvas*> drawHeads_;
  // The drawing order as last listed, and what it was listed for.
  mutable std::vector<DrawnGraphic> drawn_;
  mutable std::vector<std::pair<Canvas*, int>> drawnHeads_;
  mutable uint64_t drawnVersion_ = 0;
  mutable bool drawnValid_ = false;
  // The roots in drawing order, listed again when the heads were, and the heads' version.
  std::vector<Root> roots_;
  uint64_t rootsListed_ = 0;
  mutable uint64_t headsVersion_ = 1;
  LayoutRebuilder::Scratch layout_;  // the layout's lists, kept between frames
  bool refreshing_ = false;
  mutable KindCache<Canvas> canvasKind_;
  mutable KindCache<Graphic> graphicKind_;
};

}  // namespace engine
