#include "engine/ui/canvas/canvas_system.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {

bool HeadsOwnOrder(const Canvas& c) { return c.overrideSorting || c.isRootCanvas(); }

bool OverridingCanvasOn(const GameObject& go) {
  for (Canvas* c : go.GetComponents<Canvas>()) {
    if (c->isActiveAndEnabled() && c->overrideSorting) return true;
  }
  return false;
}
}  // namespace

// Top-down, so each parent is up to date before its children are measured against it.
void CanvasSystem::SyncTree(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(go.transform())) rt->Sync();
  for (const auto& child : go.children()) {
    if (!child->isBeingDestroyed()) SyncTree(*child);
  }
}

CanvasSystem::CanvasSystem(World& world) {
  world.AddHook(frame_order::kCanvasLayout, [this] { Refresh(); });
  world.AddHook(frame_order::kCanvasDraw, [this] { Refresh(); });
}

void CanvasSystem::Register(Canvas& canvas) {
  for (const Entry& e : canvases_) {
    if (e.canvas.get() == &canvas) return;
  }
  canvases_.push_back({Ref<Canvas>(&canvas), ++nextSeq_});
}

void CanvasSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Entry& e) { return !e.canvas || e.canvas.get() == &canvas; });
}

void CanvasSystem::Refresh() {
  // Into buffers kept between frames; a Refresh from inside a layout call sorts into its own.
  std::vector<Canvas*> nested;
  LayoutRebuilder::Scratch nestedLayout;
  std::vector<Canvas*>& sorted = refreshing_ ? nested : sorted_;
  LayoutRebuilder::Scratch& layout = refreshing_ ? nestedLayout : layout_;
  const bool outer = !refreshing_;
  refreshing_ = true;
  SortCanvases(sorted);
  for (Canvas* canvas : sorted) {
    if (!canvas->isRootCanvas()) continue;
    Ref<Canvas> alive(canvas);
    canvas->UpdateRootRect();
    SyncTree(*canvas->gameObject());
    if (!alive) continue;
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform(), layout);
  }
  if (outer) refreshing_ = false;
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  SortCanvases(out);
  return out;
}

void CanvasSystem::SortCanvases(std::vector<Canvas*>& out) const {
  std::vector<const Entry*>& heads = heads_;
  heads.clear();
  for (const Entry& e : canvases_) {
    Canvas* c = e.canvas.get();
    if (c && c->isActiveAndEnabled() && HeadsOwnOrder(*c)) heads.push_back(&e);
  }
  // Sequence numbers are unique, so a plain sort is stable (and needs no buffer).
  std::sort(heads.begin(), heads.end(), [](const Entry* a, const Entry* b) {
    int oa = a->canvas->effectiveSortingOrder();
    int ob = b->canvas->effectiveSortingOrder();
    return oa != ob ? oa < ob : a->seq < b->seq;
  });
  out.clear();
  for (const Entry* e : heads) out.push_back(e->canvas.get());
}

std::vector<DrawnGraphic> CanvasSystem::GraphicsInDrawOrder() const {
  std::vector<DrawnGraphic> out;
  int depth = 0;
  for (Canvas* head : SortedCanvases()) Collect(*head->gameObject(), *head, depth, out);
  return out;
}

void CanvasSystem::Collect(GameObject& go, Canvas& head, int& depth, std::vector<DrawnGraphic>& out) const {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  if (&go != head.gameObject() && OverridingCanvasOn(go)) return;  // drawn in its own order
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (g->isActiveAndEnabled()) out.push_back({g, &head, head.effectiveSortingOrder(), depth++});
  }
  for (const auto& child : go.children()) Collect(*child, head, depth, out);
}

}  // namespace engine
