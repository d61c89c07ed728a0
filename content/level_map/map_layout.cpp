/*
 * Computes the map's winding path as one sine wave over the whole content height, and samples it
 * per section into curve handles.
 */
#include "content/level_map/map_layout.h"

#include <cmath>

namespace content::level_map {

float PathX(float contentY) { return 185.0f * std::sin(contentY * 6.2831853f / 1000.0f + 0.9f); }

std::vector<engine::Vector3> SectionCurveHandles(int k) {
  constexpr int kHandles = 13;
  const float bottom = -kSectionSize.y / 2 + kPathInset;
  const float top = kSectionSize.y / 2 - (k == kSections - 1 ? kTopInset : kPathInset);
  std::vector<engine::Vector3> handles;
  for (int i = 0; i < kHandles; ++i) {
    const float y = bottom + (top - bottom) * static_cast<float>(i) / (kHandles - 1);
    // Adding the section's centre to y keeps neighbouring sections on one continuous wave.
    handles.emplace_back(PathX(y + kSectionSize.y * (static_cast<float>(k) + 0.5f)), y, 0.0f);
  }
  return handles;
}

}  // namespace content::level_map
