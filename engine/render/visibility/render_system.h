#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/layers.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"
#include "engine/render/visibility/frustum.h"

namespace engine {

class Camera;
class Renderer;
class World;

// The World's cameras and renderers. At frame_order::kVisibility it tests, for every enabled
// renderer on an active object, whether its world bounds meet the view volume of any enabled
// camera whose culling mask holds the renderer's layer, and calls OnBecameVisible /
// OnBecameInvisible on every behaviour of the renderer's object when that answer changes.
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

 private:
  struct View {
    Frustum frustum;
    LayerMask mask;
  };
  std::vector<Ref<Camera>> cameras_;  // in enabling order
  std::vector<Ref<Renderer>> renderers_;
  std::vector<View> views_;  // kept between frames, so that a steady frame allocates nothing
};

}  // namespace engine
