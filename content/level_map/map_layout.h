#pragma once
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

// The level-select map's layout, in canvas units of the portrait reference screen: four sections
// of ten levels stacked from the bottom, each a screen high, along one winding path.
namespace content::level_map {

inline constexpr int kSections = 4;
inline constexpr int kLevelsPerSection = 10;
inline constexpr engine::Vector2 kSectionSize{540, 960};
inline constexpr float kContentHeight = kSectionSize.y * kSections;
inline constexpr float kButtonSize = 84;
// How far inside a section's edges its path's curve begins and ends; further below the map's top,
// so that the last level's stars stay in view.
inline constexpr float kPathInset = 64;
inline constexpr float kTopInset = 110;

// The path's x at height y of the content (0 at its bottom edge).
float PathX(float contentY);
// The handles of section k's curve (k = 0 at the bottom), in the section's own space.
std::vector<engine::Vector3> SectionCurveHandles(int k);

}  // namespace content::level_map
