/*
 * Stores a line's points and works out their world positions and bounds on request, keeping no
 * result, so moving the transform needs no update here.
 */
#include "engine/render/renderer/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/log/debug.h"
#include "engine/core/object/transform.h"

namespace engine {

namespace {
bool InRange(int index, int count, const char* what) {
  if (index >= 0 && index < count) return true;
  Debug::LogError(std::string("LineRenderer.") + what + ": index " + std::to_string(index) + " out of range (count " +
                  std::to_string(count) + ")");
  return false;
}
}  // namespace

// A negative count becomes 0; cast directly to size_t it would turn into a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (InRange(index, positionCount(), "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index, positionCount(), "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

Vector3 LineRenderer::WorldPosition(int index) const {
  const Vector3 p = GetPosition(index);
  // An index out of range has become zero by now, so in local space it gives the object's own
  // position.
  return useWorldSpace_ ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Renderer::bounds();
  // A zero-size box at the first point keeps the origin out. A closing segment needs nothing
  // extra, as both its ends are already inside.
  Bounds b(WorldPosition(0), Vector3::zero());
  for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
  b.Expand(std::max(startWidth_, endWidth_));
  return b;
}

}  // namespace engine
