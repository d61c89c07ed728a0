/*
 * Holds what drawn components share: their materials, their registration with the RenderSystem and
 * the answer to whether they are visible. ownsFirstMaterial_ tells whether the first material is a
 * private copy; material() sets it, and putting in a shared material clears it. Registration
 * happens on enabling, while disabling only resets the visibility.
 */
#include "engine/render/renderer/renderer.h"

#include "engine/core/object/game_object.h"
#include "engine/core/object/transform.h"
#include "engine/render/visibility/render_system.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      sortingOrder_(other.sortingOrder_),
      preparesFrame_(other.preparesFrame_) {
  // An owned material copy stays owned by its renderer: the copy gets one of its own.
  if (other.ownsFirstMaterial_ && !materials_.empty() && materials_.front()) {
    // Without this, editing the copy's material would change the original's too. The other
    // materials stay shared.
    materials_.front() = std::make_shared<Material>(*materials_.front());
    ownsFirstMaterial_ = true;
  }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  // The new first material is shared again, so the next material() call must copy it.
  ownsFirstMaterial_ = false;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
  ownsFirstMaterial_ = false;
}

MaterialPtr Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  if (!ownsFirstMaterial_) {
    auto copy = std::make_shared<Material>(*materials_.front());
    copy->SetName(copy->name() + " (Instance)");
    // Only this slot changes; other renderers holding the shared material keep it.
    materials_.front() = std::move(copy);
    ownsFirstMaterial_ = true;
  }
  return materials_.front();
}

bool Renderer::isVisible() const {
  // With a listener this is the stored answer; otherwise SeenNow works it out for this call.
  if (gameObject()->hasVisibilityListener()) return visible_;
  if (!isActiveAndEnabled()) return false;
  RenderSystem* system = RenderSystem::Current();
  return system && system->SeenNow(*this);
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

void Renderer::OnEnable() {
  // OnDisable leaves registered_ set, so enabling again does not add the renderer twice. With no
  // RenderSystem it stays false and the next enabling tries again.
  if (registered_) return;
  if (RenderSystem* system = RenderSystem::Current()) {
    system->AddRenderer(*this);
    registered_ = true;
  }
}

void Renderer::OnDisable() { visible_ = false; }

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m) {
  // Min and max over the eight corners, turned into a box once at the end.
  const Vector3 lo = local.min(), hi = local.max();
  Vector3 min = m.MultiplyPoint3x4(lo), max = min;
  for (int i = 1; i < 8; ++i) {
    // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z. Under a rotation
    // any corner can become the extreme one, so transforming lo and hi alone is not enough.
    const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    const Vector3 p = m.MultiplyPoint3x4(corner);
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  Bounds out;
  out.SetMinMax(min, max);
  return out;
}

}  // namespace engine
