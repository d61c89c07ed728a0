#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/identical_bits.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent. The hierarchy itself
// is owned by the game objects; the transform is its face: parent, children, sibling order.
// World-space values compose the parent chain; they are kept once worked out and worked out
// again only after a change to this transform or one above it, so a read of an unchanged
// transform costs the same at any depth. Writes convert into the parent's space.
class Transform : public Component {
 public:
  Transform() = default;
  // A copy keeps the local values; its world values are worked out under its own parent.
  Transform(const Transform& other);

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { LocalChanged(localPosition_, p); }
  Quaternion localRotation() const { return localRotation_; }
  // A rotation read back from here is kept as it is: normalizing it again may move its last bits.
  void SetLocalRotation(Quaternion q) { LocalChanged(localRotation_, IdenticalBits(q, localRotation_) ? q : q.normalized()); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { LocalChanged(localScale_, s); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPosition(p); SetRotation(q); }
  void SetLocalPositionAndRotation(Vector3 p, Quaternion q) { SetLocalPosition(p); SetLocalRotation(q); }
  // Product of the scales up the chain (exact for unrotated or uniformly scaled parents).
  Vector3 lossyScale() const;

  // The rotation applied to +z, +x and +y.
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetRight(Vector3 r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }
  void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;  // kept, like the world values, until they change

  // Points get position, rotation and scale; directions rotation only; vectors rotation and scale.
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

  // Hierarchy. With worldPositionStays the world pose is kept, otherwise the local pose is.
  // Parenting under itself or a descendant is refused with an error.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  // Room for `count` children, so that objects moved under it later allocate nothing then.
  void ReserveChildren(int count);
  Transform* GetChild(int index) const;
  // A descendant by relative path ("a/b/c"), inactive ones included; none if absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  void DetachChildren();

  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }

  // Grows whenever the world pose may have changed (a change here or above, a new parent).
  // Two equal readings mean the world values are the same, so a system that mirrors the pose
  // (physics, visibility) reads it again only when this moved on.
  uint64_t worldVersion() const { return worldVersion_; }

  // True for a RectTransform: UI code checks this instead of a dynamic_cast on every lookup.
  bool isRect() const { return rect_; }

 protected:
  // Set by RectTransform's constructors only.
  void MarkRect() { rect_ = true; }

 private:
  friend class World;       // a buried object loses its parent
  friend class GameObject;  // a replaced transform hands over its children

  // A write flags the change; only new bits mark the world values for working out again, so
  // a value written back unchanged leaves the version, and whatever mirrors the pose, alone.
  template <class V>
  void LocalChanged(V& field, V value) {
    hasChanged_ = true;
    if (IdenticalBits(field, value)) return;
    field = value;
    WorldChanged();
  }
  // Marks this transform and its subtree for working out again. A transform marked already has
  // its whole subtree marked: only a clean parent keeps clean children.
  void WorldChanged() {
    if (!clean_) return;
    MarkSubtree();
  }
  void MarkSubtree();
  void Refresh() const;
  void EnsureClean() const {
    if (!clean_) Refresh();
  }

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  bool hasChanged_ = true;
  bool rect_ = false;

  mutable bool clean_ = false;
  uint64_t worldVersion_ = 0;
  mutable Matrix4x4 worldMatrix_;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 lossyScale_;
  mutable bool inverseKept_ = false;  // worldInverse_ is worldMatrix_'s inverse
  mutable Matrix4x4 worldInverse_;
};

}  // namespace engine
