#include "engine/render/visibility/render_system.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderer/renderer.h"
#include "engine/render/visibility/frustum.h"

namespace engine {

RenderSystem::RenderSystem(World& world) {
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
  CameraDisabled(camera);
  cameras_.emplace_back(&camera);
}

void RenderSystem::CameraDisabled(Camera& camera) {
  std::erase_if(cameras_, [&camera](const Ref<Camera>& ref) { return !ref || ref.get() == &camera; });
}

void RenderSystem::AddRenderer(Renderer& renderer) { renderers_.emplace_back(&renderer); }

void RenderSystem::UpdateVisibility() {
  views_.clear();
  for (const Ref<Camera>& ref : cameras_) {
    Camera* camera = ref.get();
    if (!camera || !camera->isActiveAndEnabled()) continue;
    views_.push_back({Frustum::FromMatrix(camera->projectionMatrix() * camera->worldToCameraMatrix()),
                      camera->cullingMask()});
  }

  struct Change {
    Ref<Renderer> renderer;
    bool visible;
  };
  std::vector<Change> changes;
  std::erase_if(renderers_, [](const Ref<Renderer>& ref) { return !ref; });
  for (const Ref<Renderer>& ref : renderers_) {
    Renderer* renderer = ref.get();
    if (!renderer->isActiveAndEnabled()) {
      renderer->visible_ = false;
      continue;
    }
    renderer->PrepareFrame();
    const int layer = renderer->gameObject()->layer();
    const Bounds box = renderer->bounds();
    bool seen = false;
    for (const View& view : views_) {
      if (view.mask.Contains(layer) && view.frustum.Intersects(box)) {
        seen = true;
        break;
      }
    }
    if (seen != renderer->visible_) {
      renderer->visible_ = seen;
      changes.push_back({ref, seen});
    }
  }

  for (const Change& change : changes) {
    Renderer* renderer = change.renderer.get();
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    // A callback may add or destroy components: call through a snapshot of live handles.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : renderer->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (const Ref<Behaviour>& receiver : receivers) {
      Behaviour* b = receiver.get();
      if (!b) continue;
      if (change.visible) {
        b->OnBecameVisible();
      } else {
        b->OnBecameInvisible();
      }
    }
  }
}

}  // namespace engine
