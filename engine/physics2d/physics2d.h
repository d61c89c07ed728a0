#pragma once
#include <limits>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object/layers.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

class Collider2D;

// The 2D physics of the current World: settings, the layer collision matrix and queries.
// Queries see every transform as it is now, take a layer mask (the collider's object layer must
// be in it) and hit triggers unless queriesHitTriggers is off. Results come nearest the camera
// first (lower transform z), then in creation order of the colliders. Non-finite input and a
// mask matching nothing give no hit.
struct Physics2D {
  static constexpr int kIgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast".
  static LayerMask DefaultRaycastLayers() { return {~(1 << kIgnoreRaycastLayer)}; }

  static Vector2 gravity();  // (0, -9.81) by default
  static void SetGravity(Vector2 gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Colliders on these two layers neither touch nor report (a touching pair ends with Exit).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Colliders containing the point.
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = DefaultRaycastLayers());
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = DefaultRaycastLayers());
  // Colliders overlapping the circle.
  static Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = DefaultRaycastLayers());
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   LayerMask mask = DefaultRaycastLayers());
  // Colliders along the ray, nearest first. A collider containing the origin is hit at distance
  // 0; with a zero direction only those are hit (picking at a point).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              LayerMask mask = DefaultRaycastLayers());
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              LayerMask mask = DefaultRaycastLayers());

  // Puts every body and collider where its transform is now (queries and steps do it anyway).
  static void SyncTransforms();
};

}  // namespace engine
