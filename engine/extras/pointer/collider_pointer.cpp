/*
 * Turns mouse button 0 into OnMouseDown, OnMouseDrag and OnMouseUp calls on the object under the
 * pointer. A World hook runs Tick, which picks an object only on the press and keeps it in
 * pressed_ until the release, so drag and release do no picking. SendToEnabled delivers each of
 * the three callbacks.
 */
#include "engine/extras/pointer/collider_pointer.h"

#include <cmath>
#include <vector>

#include "engine/core/api/input.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera/camera.h"

namespace engine {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
}  // namespace

void ColliderPointerSystem::SendToEnabled(GameObject* go, void (Behaviour::*callback)()) {
  if (!go) return;
  go->GetComponents(behaviours_);
  // Handles are taken for all behaviours before the first callback runs, because a callback may
  // destroy a later one; its handle then reads as null. The enabled test comes just before each
  // call, so a behaviour disabled by an earlier callback is skipped.
  for (Behaviour* b : behaviours_) targets_.emplace_back(b);
  for (auto& ref : targets_) {
    if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) (b->*callback)();
  }
  targets_.clear();
}

ColliderPointerSystem::ColliderPointerSystem(World& world) {
  world.AddHook(frame_order::kColliderPointer, [this] { Tick(); });
}

ColliderPointerSystem& ColliderPointerSystem::Ensure() { return World::current()->System<ColliderPointerSystem>(); }

GameObject* ColliderPointerSystem::PickUnderPointer() const {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  Vector2 pointer = Input::mousePosition();
  Ray ray = cam->ScreenPointToRay({pointer.x, pointer.y, 0});
  // Clears bit 2 of the culling mask: 0b0111 becomes 0b0011. The 3D and 2D queries share this
  // mask.
  LayerMask mask{cam->cullingMask().value & ~(1 << kIgnoreRaycastLayer)};

  GameObject* best = nullptr;
  float bestDistance = Mathf::Infinity;
  RaycastHit hit;
  if (Physics::Raycast(ray.origin, ray.direction, hit, cam->farClipPlane(), mask)) {
    best = hit.collider() ? hit.collider()->gameObject() : nullptr;
    bestDistance = hit.distance;
  }

  Vector3 onPlane;
  bool crosses = false;
  if (cam->orthographic()) {
    onPlane = cam->ScreenToWorldPoint({pointer.x, pointer.y, cam->nearClipPlane()});
    crosses = true;
  } else if (std::fabs(ray.direction.z) > 1e-6f) {
    // Solves origin.z + along * direction.z = 0. From z = -10 with direction.z = 0.5, along is 20.
    // A negative value means the plane lies behind the ray's start, and a ray nearly parallel to
    // the plane was ruled out above to avoid dividing by almost zero.
    float along = -ray.origin.z / ray.direction.z;
    if (along >= 0) {
      onPlane = ray.GetPoint(along);
      crosses = true;
    }
  }
  if (crosses) {
    if (Collider2D* c = Physics2D::OverlapPoint({onPlane.x, onPlane.y}, mask)) {
      float distance = Vector3::Distance(ray.origin, onPlane);
      // The comparison is strict, so at equal distance the 3D collider wins.
      if (!best || distance < bestDistance) best = c->gameObject();
    }
  }
  return best;
}

void ColliderPointerSystem::Tick() {
  if (Input::GetMouseButtonDown(0)) {
    pressed_ = PickUnderPointer();
    SendToEnabled(pressed_.get(), &Behaviour::OnMouseDown);
  } else if (Input::GetMouseButton(0)) {
    SendToEnabled(pressed_.get(), &Behaviour::OnMouseDrag);
  }
  // Tested apart from the chain above, so a press and release within one frame sends both
  // OnMouseDown and OnMouseUp.
  if (Input::GetMouseButtonUp(0)) {
    SendToEnabled(pressed_.get(), &Behaviour::OnMouseUp);
    pressed_ = nullptr;
  }
}

}  // namespace engine
