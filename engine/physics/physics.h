#pragma once
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

// The current World's 3D physics (see PhysicsWorld for the rules of queries, and Collider for
// those of contact callbacks). Without a current World queries hit nothing.
struct Physics {
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);  // (0, -9.81, 0) by default
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      LayerMask layerMask = LayerMask::Everything(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      LayerMask layerMask = LayerMask::Everything(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            LayerMask layerMask = LayerMask::Everything(),
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // RaycastAll into the caller's list (cleared first; its capacity is kept, so a list reused
  // every step makes the query allocate nothing). Returns the number of hits.
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& results,
                             float maxDistance = Mathf::Infinity, LayerMask layerMask = LayerMask::Everything(),
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                              LayerMask layerMask = LayerMask::Everything(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, LayerMask layerMask = LayerMask::Everything(),
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static void SyncTransforms();
};

}  // namespace engine
