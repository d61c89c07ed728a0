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
  GameObject* go = Primitives::CreateObject(PrimitiveType::Cube, name, parent);
  go->GetComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube(size));
  go->transform()->SetLocalPosition(localPosition);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

void AddRoadLook(const MapDesc& map, const TileDesc& tile, Transform* piece) {
  const MaterialPtr road = Paint("Road", kRoadColor);
  const float w = map.roadWidth, arm = (map.tileSize - w) / 2;
  const float y = kRoadThickness / 2;
  Slab(piece, "RoadLook", {w, kRoadThickness, w}, {0, y, 0}, road);
  for (Side side : kSides) {
    if (!tile.open.Has(side)) continue;
    const Vector2 out = Outward(side);
    const float reach = (w + arm) / 2;  // the arm's centre, from the tile's
    const Vector3 size = out.x != 0 ? Vector3{arm, kRoadThickness, w} : Vector3{w, kRoadThickness, arm};
    Slab(piece, std::string("RoadLook_") + SideLetter(side), size, {out.x * reach, y, out.y * reach}, road);
  }
}

void AddBoxLook(Transform* parent, Vector3 size, Color color) {
  Slab(parent, "Look", size, {}, Paint("Look", color));
}

}  // namespace content::maps
