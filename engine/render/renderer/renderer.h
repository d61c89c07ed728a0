#pragma once
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/object/behaviour.h"
#include "engine/render/material/material.h"

namespace engine {

// Base of everything drawn: materials, draw order and visibility. Visibility is worked out once
// a frame by the RenderSystem (see render_system.h) for renderers whose object has a visibility
// listener; isVisible() is its last answer for them. For any other renderer isVisible() is worked
// out when asked, against the cameras as they are then, so that nobody pays for it every frame.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  // A copy starts invisible and registers itself when enabled.
  Renderer(const Renderer& other);

  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // The first material, or none.
  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  // Replaces the first material (adds one if there is none).
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own copy of its first material, made (and put in place) on first use, so
  // that changing it leaves the shared one alone. None if there is no material.
  MaterialPtr material();

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // World-space axis-aligned box around what is drawn. The base is the object's position with
  // no size.
  virtual Bounds bounds() const;
  bool isVisible() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Per-frame work before the visibility test, for enabled renderers on active objects that
  // asked for it with RequestPrepareFrame() (in their constructor).
  virtual void PrepareFrame() {}
  void RequestPrepareFrame() { preparesFrame_ = true; }
  // The world box around a local box under matrix m (all eight corners).
  static Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

 private:
  friend class RenderSystem;
  std::vector<MaterialPtr> materials_;
  int sortingOrder_ = 0;
  bool ownsFirstMaterial_ = false;
  bool visible_ = false;
  bool registered_ = false;
  bool preparesFrame_ = false;
};

}  // namespace engine
