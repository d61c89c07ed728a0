#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/layers.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"

namespace engine {

class CameraBrain;
class VirtualCamera;
class World;

// The World's virtual cameras and brains. At frame_order::kVirtualCameras (after every
// LateUpdate, before the visibility test) each enabled brain puts the live virtual camera's pose
// and lens on its camera.
class VirtualCameraSystem : public WorldSystem {
 public:
  explicit VirtualCameraSystem(World& world);

  // The current World's system, made on first use; none without a World.
  static VirtualCameraSystem* Current();

  // The live virtual camera of highest priority (ties: most recently raised) among those whose
  // object's layer is in `layers`; none if there is no live one.
  VirtualCamera* Highest(LayerMask layers = LayerMask::Everything()) const;

  // Called by the components themselves.
  void Enabled(VirtualCamera& vcam);
  void Disabled(VirtualCamera& vcam);
  void Raise(VirtualCamera& vcam);
  void AddBrain(CameraBrain& brain);

 private:
  void UpdateBrains();
  std::vector<Ref<VirtualCamera>> cameras_;
  std::vector<Ref<CameraBrain>> brains_;
  std::vector<Ref<CameraBrain>> updating_;  // what UpdateBrains walks: a brain may add or remove brains
  uint64_t sequence_ = 0;
};

}  // namespace engine
