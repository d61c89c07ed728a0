#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/layers.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"
#include "engine/render/visibility/frustum.h"

namespace engine {

class Behaviour;
class Camera;
class Renderer;
class World;

// The World's cameras and renderers. At frame_order::kVisibility it tests, for every enabled
// renderer on an active object with a visibility listener (GameObject::hasVisibilityListener),
// whether its world bounds meet the view volume of any enabled camera whose culling mask holds
// the renderer's layer, and calls OnBecameVisible / OnBecameInvisible on every behaviour of the
// renderer's object when that answer changes. Renderers nobody listens to are not tested, and
// the cameras' view volumes are worked out only on a frame that has one to test: the pass walks
// only the renderers that may need it (a listener on their object, or frame work of their own),
// found again when a renderer or a listener is added.
//
// A renderer starts invisible, so the first frame it is seen reports OnBecameVisible. A renderer
// that is disabled, deactivated or destroyed reports nothing: it simply counts as invisible again
// and reports afresh once it is seen after coming back. The callbacks run after the whole test,
// in renderer registration order.
class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world);

  // The current World's system, made on first use; none without a World.
  static RenderSystem* Current();

  // Enabled cameras, oldest enabling first.
  std::vector<Camera*> enabledCameras() const;

  // Called by the components themselves.
  void CameraEnabled(Camera& camera);
  void CameraDisabled(Camera& camera);
  void AddRenderer(Renderer& renderer);

  // The frame's pass (run by the Render hook).
  void UpdateVisibility();

  // Whether an enabled camera sees the renderer now (the test the pass makes, made on demand).
  bool SeenNow(const Renderer& renderer) const;

 private:
  struct View {
    Frustum frustum;
    LayerMask mask;
  };
  struct Change {
    Ref<Renderer> renderer;
    bool visible;
  };
  // The view of each enabled camera that can see some layer, in enabling order.
  template <class Sink>
  void ForEachView(Sink&& sink) const;
  static bool Seen(const std::vector<View>& views, int layer, const Bounds& box);
  void Report(const Change& change);

  // Lists again the renderers the pass walks.
  void FindWalked(uint64_t listenersAdded);

  std::vector<Ref<Camera>> cameras_;  // in enabling order
  std::vector<Ref<Renderer>> renderers_;  // all, in registration order
  std::vector<Ref<Renderer>> walked_;     // those with a listener or frame work, in the same order
  bool walkedStale_ = true;
  uint64_t walkedListeners_ = 0;  // the World's count of listeners added when walked_ was listed
  // Kept between frames, so that a steady frame allocates nothing.
  std::vector<View> views_;
  std::vector<Change> changes_;
  std::vector<Behaviour*> found_;
  std::vector<Ref<Behaviour>> receivers_;
  World& world_;
};

}  // namespace engine
