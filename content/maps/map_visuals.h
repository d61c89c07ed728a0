#pragma once
#include "content/maps/map_desc.h"
#include "engine/core/math/color.h"

namespace engine {
class Transform;
}

namespace content::maps {

// What a built map looks like: its colliders carry no meshes, so the player sees these.
inline constexpr engine::Color kRoadColor{0.34f, 0.35f, 0.38f, 1.0f};
inline constexpr engine::Color kGroundColor{0.42f, 0.68f, 0.32f, 1.0f};
inline constexpr engine::Color kSceneryColor{0.86f, 0.76f, 0.62f, 1.0f};
inline constexpr engine::Color kPavementColor{0.72f, 0.71f, 0.68f, 1.0f};
inline constexpr float kPavementWidth = 1;
inline constexpr engine::Color kLaneMarkingColor{0.95f, 0.95f, 0.9f, 1.0f};
inline constexpr float kLaneDash = 1;
inline constexpr float kLaneMarkingWidth = 0.12f;

// The tile's road surface: a square of the road's width at the centre and an arm to each open
// side, laid on the top of the piece's surface collider, with a pavement a kerb wider beneath
// and dashes on the centre line.
void AddRoadLook(const MapDesc& map, const TileDesc& tile, engine::Transform* piece);
// A box of the given size and colour over the object's origin, for the ground and scenery.
void AddBoxLook(engine::Transform* parent, engine::Vector3 size, engine::Color color);

}  // namespace content::maps
