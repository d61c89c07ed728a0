/*
 * Tells behaviours when their object's renderer comes into or leaves the view of the enabled
 * cameras. Components register cameras and renderers, which are held as Ref handles and checked
 * for null before use or swept out. Each pass relists the renderers to walk if needed, lets them
 * prepare, tests their bounds and gathers the changes; Report then makes the callbacks once the
 * walk is over.
 */
#include "engine/render/visibility/render_system.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderer/renderer.h"
#include "engine/render/visibility/frustum.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {
  // Room for the behaviours of one object, so that reporting a change allocates nothing.
  constexpr size_t kReceivers = 16;
  found_.reserve(kReceivers);
  receivers_.reserve(kReceivers);
  world.AddHook(frame_order::kVisibility, [this] { UpdateVisibility(); });
}

RenderSystem* RenderSystem::Current() {
  World* world = World::current();
  return world ? &world->System<RenderSystem>() : nullptr;
}

std::vector<Camera*> RenderSystem::enabledCameras() const {
  std::vector<Camera*> out;
  for (const Ref<Camera>& ref : cameras_) {
    Camera* camera = ref.get();
    if (camera && camera->isActiveAndEnabled()) out.push_back(camera);
  }
  return out;
}

void RenderSystem::CameraEnabled(Camera& camera) {
  // Dropping any earlier entry first keeps one entry per camera and puts a camera enabled again at
  // the end of the order.
  CameraDisabled(camera);
  cameras_.emplace_back(&camera);
}

void RenderSystem::CameraDisabled(Camera& camera) {
  std::erase_if(cameras_, [&camera](const Ref<Camera>& ref) { return !ref || ref.get() == &camera; });
}

void RenderSystem::AddRenderer(Renderer& renderer) {
  renderers_.emplace_back(&renderer);
  // The list is rebuilt at the start of the next pass, so a renderer added while walked_ is being
  // iterated does not disturb that loop.
  walkedStale_ = true;
}

void RenderSystem::FindWalked(uint64_t listenersAdded) {
  // Dead handles must go first: the loop below dereferences each one without a test.
  std::erase_if(renderers_, [](const Ref<Renderer>& ref) { return !ref; });
  walked_.clear();
  for (const Ref<Renderer>& ref : renderers_) {
    Renderer* renderer = ref.get();
    if (renderer->preparesFrame_ || renderer->gameObject()->hasVisibilityListener()) walked_.push_back(ref);
  }
  changes_.reserve(walked_.size());  // each walked renderer changes at most once a frame
  walkedStale_ = false;
  walkedListeners_ = listenersAdded;
}

template <class Sink>
void RenderSystem::ForEachView(Sink&& sink) const {
  for (const Ref<Camera>& ref : cameras_) {
    Camera* camera = ref.get();
    // A camera with an empty mask can see no layer, so its frustum is not even asked for.
    if (!camera || !camera->isActiveAndEnabled() || camera->cullingMask().value == 0) continue;
    sink(View{camera->frustum(), camera->cullingMask()});
  }
}

bool RenderSystem::Seen(const std::vector<View>& views, int layer, const Bounds& box) {
  for (const View& view : views) {
    if (view.mask.Contains(layer) && view.frustum.Intersects(box)) return true;
  }
  return false;
}

bool RenderSystem::SeenNow(const Renderer& renderer) const {
  const int layer = renderer.gameObject()->layer();
  const Bounds box = renderer.bounds();
  bool seen = false;
  ForEachView([&](const View& view) { seen = seen || (view.mask.Contains(layer) && view.frustum.Intersects(box)); });
  return seen;
}

void RenderSystem::UpdateVisibility() {
  const uint64_t listenersAdded = world_.visibilityListenersAdded();
  // The counter only tells of listeners added. Losing one does not force a new list, which is why
  // the loop below asks hasVisibilityListener again.
  if (walkedStale_ || listenersAdded != walkedListeners_) FindWalked(listenersAdded);
  bool viewsReady = false;
  changes_.clear();
  for (const Ref<Renderer>& ref : walked_) {
    Renderer* renderer = ref.get();
    if (!renderer) continue;
    if (!renderer->isActiveAndEnabled()) {
      // Cleared without queuing a change, so nothing is reported now and the next sighting counts
      // as a change.
      renderer->visible_ = false;
      continue;
    }
    // Must come before bounds() is read, because preparing can move the bounds: a trail adds its
    // newest point here. It runs with or without a listener.
    if (renderer->preparesFrame_) renderer->PrepareFrame();
    GameObject* object = renderer->gameObject();
    if (!object->hasVisibilityListener()) {
      // Not tracked: a listener added later hears about it from its first frame, as a new one.
      renderer->visible_ = false;
      continue;
    }
    // A flag rather than views_.empty(), so that a frame without usable cameras gathers the views
    // once and not again for each renderer.
    if (!viewsReady) {
      views_.clear();
      ForEachView([this](const View& view) { views_.push_back(view); });
      viewsReady = true;
    }
    const bool seen = !views_.empty() && Seen(views_, object->layer(), renderer->bounds());
    if (seen != renderer->visible_) {
      renderer->visible_ = seen;
      changes_.push_back({ref, seen});
    }
  }
  for (const Change& change : changes_) Report(change);
}

void RenderSystem::Report(const Change& change) {
  Renderer* renderer = change.renderer.get();
  // A callback of an earlier change in this pass may have destroyed or disabled this renderer.
  if (!renderer || !renderer->isActiveAndEnabled()) return;
  // A callback may add or destroy components: call through a snapshot of live handles.
  renderer->gameObject()->GetComponents<Behaviour>(found_);
  receivers_.assign(found_.begin(), found_.end());
  for (const Ref<Behaviour>& receiver : receivers_) {
    Behaviour* b = receiver.get();
    if (!b) continue;
    if (change.visible) {
      b->OnBecameVisible();
    } else {
      b->OnBecameInvisible();
    }
  }
}

}  // namespace engine
