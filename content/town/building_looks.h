#pragma once
#include <array>

#include "engine/core/math/color.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"

// The looks of the town's buildings, made of boxes and roof prisms. Each part takes one colour
// of the building's paint: a small palette texture whose texel centres the parts' uv point at.
namespace content::town {

// The colours of a paint, by the parts that use them.
struct Palette {
  engine::Color wall, roof, window, door, trim, chimney, accent, base;
};

// Three shapes, one per level, standing on y = 0 and about 12 x 12 across at most:
// 1 a house with a flat roof, 2 taller with a gable roof and a chimney, 3 large with a wing.
enum class HouseShape { House = 1, Tall = 2, Winged = 3 };

// The shape upright (y up) or lying with its up along +z, as a mesh made for a block turned
// -90 degrees about X stands it up.
engine::MeshPtr HouseMesh(HouseShape shape, bool lying = false);
// A material whose main texture is the palette; its own colour stays white.
engine::MaterialPtr PaintMaterial(const std::string& name, const Palette& palette);

}  // namespace content::town
