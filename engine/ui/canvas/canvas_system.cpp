#include "engine/ui/canvas/canvas_system.h"

#include <algorithm>

#include "engine/core/api/application.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

Canvas* CanvasSystem::EnabledCanvasOn(const GameObject& go) const {
  for (const auto& component : go.components()) {
    Canvas* c = canvasKind_.Cast(component.get());
    if (c && !c->isBeingDestroyed() && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

bool CanvasSystem::OverridingCanvasOn(const GameObject& go) const {
  for (const auto& component : go.components()) {
    const Canvas* c = canvasKind_.Cast(component.get());
    if (c && !c->isBeingDestroyed() && c->isActiveAndEnabled() && c->overrideSorting) return true;
  }
  return false;
}

// Top-down, so each parent is up to date before its children are measured against it.
void CanvasSystem::SyncTree(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  if (auto* rt = AsRect(go.transform())) rt->Sync();
  for (const auto& child : go.children()) {
    if (!child->isBeingDestroyed()) SyncTree(*child);
  }
}

namespace {
bool AtOrBelow(const GameObject* go, const GameObject* ancestor) {
  for (; go; go = go->parent()) {
    if (go == ancestor) return true;
  }
  return false;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
  world.AddHook(frame_order::kCanvasLayout, [this] { Refresh(); });
  world.AddHook(frame_order::kCanvasDraw, [this] { Refresh(); });
  world.AddTreeListener([this](GameObject& changed) { TreeChanged(changed); });
}

void CanvasSystem::TreeChanged(GameObject& changed) {
  // Few canvases and shallow ones: walking up from each beats a look at every object's
  // components up the changed object's chain.
  for (const Entry& e : canvases_) {
    Canvas* c = e.canvas.get();
    if (!c) continue;
    if (AtOrBelow(e.object, &changed)) {
      c->layoutDue_ = true;
      anyDue_ = true;
      ForgetRoots();
    } else if (AtOrBelow(&changed, e.object)) {
      c->layoutDue_ = true;
      anyDue_ = true;
      ++drawVersion_;
    }
  }
}

void CanvasSystem::ForgetRoots() {
  rootsKnown_ = false;
  headsKnown_ = false;
  ++rootsVersion_;
  ++drawVersion_;
}

void CanvasSystem::Register(Canvas& canvas) {
  for (const Entry& e : canvases_) {
    if (e.canvas.get() == &canvas) return;
  }
  canvases_.push_back({Ref<Canvas>(&canvas), canvas.gameObject(), ++nextSeq_});
  canvas.layoutDue_ = true;
  anyDue_ = true;
  ForgetRoots();
}

void CanvasSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Entry& e) { return !e.canvas || e.canvas.get() == &canvas; });
  ForgetRoots();
}

void CanvasSystem::KnowRoots() const {
  if (rootsKnown_) return;
  for (Entry& e : canvases_) {
    Canvas* c = e.canvas.get();
    const bool root = c && c->isRootCanvas();
    if (root && !e.root) {
      c->layoutDue_ = true;
      anyDue_ = true;
    }
    e.root = root;
    e.scaler = c ? c->GetComponent<CanvasScaler>() : nullptr;
  }
  rootsKnown_ = true;
}

// `listed`: the root's scaler and rectangle are as listed (no layout changed the roots meanwhile).
void CanvasSystem::SizeRoot(Root& root, bool listed, Vector2 screen, uint64_t since) {
  Canvas& canvas = *root.canvas;
  const CanvasScaler* scaler = listed ? root.scaler : canvas.GetComponent<CanvasScaler>();
  const float scale = canvas.ScaleFrom(scaler);
  const RectTransform* rt = listed ? root.rect : canvas.rectTransform();
  if (!rt) return;
  if (root.sized && root.screen == screen && root.scale == scale && root.pose == rt->worldVersion() && rt->changedAt() <= since) {
    return;
  }
  Ref<Canvas> alive(&canvas);
  canvas.SizeAsRoot(scaler);
  if (!alive || !(rt = canvas.rectTransform())) return;
  root.sized = true;
  root.screen = screen;
  root.scale = scale;
  root.pose = rt->worldVersion();
}

void CanvasSystem::Refresh() {
  std::vector<Root> nested;
  const bool outer = !refreshing_;
  std::vector<Root>& order = outer ? roots_ : nested;
  LayoutRebuilder::Scratch nestedLayout;
  LayoutRebuilder::Scratch& layout = outer ? layout_ : nestedLayout;
  refreshing_ = true;
  // Changes made from here on (the layout's own, a screen resize below) carry a later epoch
  // than `since` and are seen again by the next refresh; a layout that settled makes none.
  const uint64_t since = seenEpoch_;
  seenEpoch_ = world_.AdvanceLayoutEpoch();
  SortHeads();
  // A nested canvas's change is its root's.
  for (size_t i = 0; anyDue_ && i < canvases_.size(); ++i) {
    const Entry& e = canvases_[i];
    Canvas* c = e.root ? nullptr : e.canvas.get();
    if (c && c->layoutDue_) {
      c->layoutDue_ = false;
      c->rootCanvas()->layoutDue_ = true;
    }
  }
  anyDue_ = false;
  // The outer refresh keeps its list, and what each root was sized for, while the heads hold.
  if (!outer || rootsListed_ != headsVersion_) {
    order.clear();
    for (const Entry* e : heads_) {
      if (e->root) order.push_back({e->canvas.get(), e->scaler, e->canvas->rectTransform()});
    }
    if (outer) rootsListed_ = headsVersion_;
  }
  const Vector2 screen = ScreenSize();
  const uint64_t roots = rootsVersion_;
  for (size_t i = 0; i < order.size(); ++i) {
    Canvas* canvas = order[i].canvas;
    // A layout opening or closing a canvas meanwhile may have changed the roots.
    const bool same = rootsVersion_ == roots;
    if (!same && !canvas->isRootCanvas()) continue;
    Ref<Canvas> alive(canvas);
    SizeRoot(order[i], same, screen, since);
    if (!alive) continue;
    const RectTransform* root = rootsVersion_ == roots ? order[i].rect : canvas->rectTransform();
    const bool due = canvas->layoutDue_;
    canvas->layoutDue_ = false;
    if (!due && (!root || root->changedAt() <= since)) continue;
    SyncTree(*canvas->gameObject());
    if (!alive) continue;
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform(), layout);
  }
  if (outer) refreshing_ = false;
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  SortedCanvases(out);
  return out;
}

void CanvasSystem::SortHeads() const {
  KnowRoots();
  // A sorting order and an override are plain fields: a look at each is all a steady frame does.
  for (size_t i = 0; headsKnown_ && i < canvases_.size(); ++i) {
    const Entry& e = canvases_[i];
    headsKnown_ = e.canvas && e.sortingOrder == e.canvas->sortingOrder && e.overrideSorting == e.canvas->overrideSorting;
  }
  if (headsKnown_) return;
  std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
  heads_.clear();
  for (Entry& e : canvases_) {
    const Canvas* c = e.canvas.get();
    if (!c) continue;
    e.sortingOrder = c->sortingOrder;
    e.overrideSorting = c->overrideSorting;
    if (c->isActiveAndEnabled() && (c->overrideSorting || e.root)) heads_.push_back(&e);
  }
  // A head's place is its own sorting order. Every entry's sequence number differs, so this
  // order is total: equal sorting orders keep the order the canvases came in.
  auto before = [](const Entry* a, const Entry* b) {
    int oa = a->canvas->sortingOrder;
    int ob = b->canvas->sortingOrder;
    return oa != ob ? oa < ob : a->seq < b->seq;
  };
  if (!std::is_sorted(heads_.begin(), heads_.end(), before)) std::sort(heads_.begin(), heads_.end(), before);
  headsKnown_ = true;
  ++headsVersion_;
}

void CanvasSystem::SortedCanvases(std::vector<Canvas*>& out) const {
  SortHeads();
  out.clear();
  for (const Entry* e : heads_) out.push_back(e->canvas.get());
}

std::vector<DrawnGraphic> CanvasSystem::GraphicsInDrawOrder() const {
  std::vector<DrawnGraphic> out;
  GraphicsInDrawOrder(out);
  return out;
}

void CanvasSystem::GraphicsInDrawOrder(std::vector<DrawnGraphic>& out) const {
  SortedCanvases(drawHeads_);
  // The list depends on the tree (activity, order, the components' states) and on which
  // canvases head an order and at what place (a head's own sorting order); a sorting order or an
  // override is a plain field.
  bool same = drawnValid_ && drawnVersion_ == drawVersion_ && drawnHeads_.size() == drawHeads_.size();
  for (size_t i = 0; same && i < drawHeads_.size(); ++i) {
    same = drawnHeads_[i].first == drawHeads_[i] && drawnHeads_[i].second == drawHeads_[i]->sortingOrder;
  }
  if (!same) {
    drawnHeads_.clear();
    for (Canvas* head : drawHeads_) drawnHeads_.emplace_back(head, head->sortingOrder);
    drawn_.clear();
    int depth = 0;
    for (Canvas* head : drawHeads_) Collect(*head->gameObject(), *head, head->sortingOrder, depth, drawn_);
    drawnVersion_ = drawVersion_;
    drawnValid_ = true;
  }
  out = drawn_;
}

void CanvasSystem::Collect(GameObject& go, Canvas& head, int sortingOrder, int& depth, std::vector<DrawnGraphic>& out) const {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  if (&go != head.gameObject() && OverridingCanvasOn(go)) return;  // drawn in its own order
  for (const auto& component : go.components()) {
    Graphic* g = graphicKind_.Cast(component.get());
    if (g && !g->isBeingDestroyed() && g->isActiveAndEnabled()) out.push_back({g, &head, sortingOrder, depth++});
  }
  for (const auto& child : go.children()) Collect(*child, head, sortingOrder, depth, out);
}

}  // namespace engine
