/*
 * Keeps the enabled virtual cameras and the brains of a World, and updates the brains from a World
 * hook. Cameras add and remove themselves as they are enabled and disabled, and each brain calls
 * Highest during its update to find its driver. Both lists hold handles that may go empty, so
 * readers check them before use.
 */
#include "engine/extras/vcam/virtual_camera_system.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/extras/vcam/camera_brain.h"
#include "engine/extras/vcam/virtual_camera.h"

namespace engine {

VirtualCameraSystem::VirtualCameraSystem(World& world) {
  world.AddHook(frame_order::kVirtualCameras, [this] { UpdateBrains(); });
}

VirtualCameraSystem* VirtualCameraSystem::Current() {
  World* world = World::current();
  return world ? &world->System<VirtualCameraSystem>() : nullptr;
}

VirtualCamera* VirtualCameraSystem::Highest(LayerMask layers) const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : cameras_) {
    VirtualCamera* vcam = ref.get();
    if (!vcam || !vcam->isActiveAndEnabled() || !layers.Contains(vcam->gameObject()->layer())) continue;
    // Higher priority wins, and a tie goes to the larger activation number: of two cameras at 10
    // with numbers 3 and 7, the second drives.
    if (!best || vcam->priority() > best->priority() ||
        (vcam->priority() == best->priority() && vcam->activationSequence() > best->activationSequence())) {
      best = vcam;
    }
  }
  return best;
}

void VirtualCameraSystem::Enabled(VirtualCamera& vcam) {
  // Removing first keeps a camera from being listed twice, and also drops handles whose camera is
  // gone.
  Disabled(vcam);
  cameras_.emplace_back(&vcam);
  Raise(vcam);
}

void VirtualCameraSystem::Disabled(VirtualCamera& vcam) {
  std::erase_if(cameras_, [&vcam](const Ref<VirtualCamera>& ref) { return !ref || ref.get() == &vcam; });
}

// Increments before assigning, so the camera raised last holds the highest number so far.
void VirtualCameraSystem::Raise(VirtualCamera& vcam) { vcam.activationSequence_ = ++sequence_; }

void VirtualCameraSystem::AddBrain(CameraBrain& brain) {
  std::erase_if(brains_, [&brain](const Ref<CameraBrain>& ref) { return !ref || ref.get() == &brain; });
  brains_.emplace_back(&brain);
}

void VirtualCameraSystem::UpdateBrains() {
  std::erase_if(brains_, [](const Ref<CameraBrain>& ref) { return !ref; });
  // Iterates over a copy, because an update may enable a brain, and AddBrain then changes brains_
  // and would invalidate the loop. A brain added this way is first updated by the next call.
  updating_ = brains_;
  for (const Ref<CameraBrain>& ref : updating_) {
    if (CameraBrain* brain = ref.get(); brain && brain->isActiveAndEnabled()) brain->ManualUpdate();
  }
  updating_.clear();
}

}  // namespace engine
