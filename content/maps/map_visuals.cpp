#include "content/maps/map_visuals.h"

#include <string>

#include "engine/core/object/game_object.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/foundation/authoring.h"

namespace content::maps {

using namespace engine;
using game::authoring::Paint;

namespace {

constexpr float kRoadThickness = 0.02f;  // a skin on the surface collider, whose top is at y = 0

void Slab(Transform* parent, const std::string& name, Vector3 size, Vector3 localPosition, const MaterialPtr& material) {
  game::authoring::Shape(parent, name, Primitives::Cube(size), localPosition, material);
}

// The road's shape, `w` wide, at height y: the centre square and its arms.
void RoadShape(const MapDesc& map, const TileDesc& tile, Transform* piece, const std::string& name, float w, float y, float thickness,
               const MaterialPtr& material) {
  const float arm = (map.tileSize - w) / 2;
  Slab(piece, name, {w, thickness, w}, {0, y, 0}, material);
  for (Side side : kSides) {
    if (!tile.HasRoadArm(side)) continue;
    const Vector2 out = Outward(side);
    const float reach = (w + arm) / 2;  // the arm's centre, from the tile's
    const Vector3 size = out.x != 0 ? Vector3{arm, thickness, w} : Vector3{w, thickness, arm};
    Slab(piece, name + "_" + SideLetter(side), size, {out.x * reach, y, out.y * reach}, material);
  }
}

// White dashes on the centre line, which divides the two directions: along each arm, and on a
// straight tile through its centre too; junction and corner squares stay clear.
void AddLaneMarkings(const MapDesc& map, const TileDesc& tile, Transform* piece) {
  static const MaterialPtr paint = Paint("LaneMarking", kLaneMarkingColor);
  const float half = map.tileSize / 2;
  const float from = tile.kind == PieceKind::Straight ? 0 : map.roadWidth / 2;
  const float y = kRoadThickness + 0.002f;
  int n = 0;
  for (Side side : kSides) {
    if (!tile.open.Has(side)) continue;
    const Vector2 out = Outward(side);
    // Dashes kLaneDash long with equal gaps, the first starting half a gap out.
    for (float t = from + kLaneDash / 2; t + kLaneDash <= half; t += 2 * kLaneDash) {
      const float mid = t + kLaneDash / 2;
      const Vector3 size = out.x != 0 ? Vector3{kLaneDash, 0.004f, kLaneMarkingWidth} : Vector3{kLaneMarkingWidth, 0.004f, kLaneDash};
      Slab(piece, "LaneMarking_" + std::to_string(n++), size, {out.x * mid, y, out.y * mid}, paint);
    }
  }
}

}  // namespace

void AddRoadLook(const MapDesc& map, const TileDesc& tile, Transform* piece) {
  // The pavement: the same shape a kerb wider each side, just below the road's skin.
  RoadShape(map, tile, piece, "PavementLook", map.roadWidth + 2 * kPavementWidth, kRoadThickness / 4, kRoadThickness / 2,
            Paint("Pavement", kPavementColor));
  RoadShape(map, tile, piece, "RoadLook", map.roadWidth, kRoadThickness / 2, kRoadThickness, Paint("Road", kRoadColor));
  AddLaneMarkings(map, tile, piece);
}

void AddBoxLook(Transform* parent, Vector3 size, Color color) {
  Slab(parent, "Look", size, {}, Paint("Look", color));
}

}  // namespace content::maps
