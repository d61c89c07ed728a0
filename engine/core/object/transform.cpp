/*
 * Keeps a game object's local pose and derives its world pose on demand: a write that changes bits
 * marks the subtree stale, and the next world read recomputes it through Refresh, climbing only to
 * the nearest ancestor that is still clean. World-space setters convert into the parent's space
 * and then use the local setters, so they share the same marking. The hierarchy calls edit the
 * children lists owned by the game objects, or the scene's root list. Both halves rest on one
 * invariant: a clean transform has only clean ancestors, so a re-parented subtree has to be marked
 * again.
 */
#include "engine/core/object/transform.h"

#include <algorithm>

#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/scene/scene.h"
#include "engine/core/world/world.h"

namespace engine {

// Looked up through the game object and not stored here, so there is a single parent link to keep
// right.
Transform* Transform::parent() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

// The world cache is left out of this list: clean_ starts false, so the first world read computes
// it. A new member with local state must be added here by hand, or clones lose it silently.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      hasChanged_(other.hasChanged_),
      rect_(other.rect_) {}

void Transform::MarkSubtree() {
  clean_ = false;
  ++worldVersion_;
  const GameObject* go = gameObject();
  if (!go) return;
  for (const auto& child : go->children_) {
    // Goes through WorldChanged, so a branch that is already stale is skipped as a whole.
    if (Transform* t = child->transform()) t->WorldChanged();
  }
}

void Transform::Refresh() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (const Transform* p = parent()) {
    p->EnsureClean();
    worldMatrix_ = p->worldMatrix_ * local;
    // For a root parent at (10,0,0), unrotated and with scale 2, a child at local (1,0,0) lands at
    // world (12,0,0).
    worldPosition_ = p->worldMatrix_.MultiplyPoint3x4(localPosition_);
    worldRotation_ = p->worldRotation_ * localRotation_;
    lossyScale_ = Vector3::Scale(p->lossyScale_, localScale_);
  } else {
    worldMatrix_ = local;
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  // The inverse is only invalidated here; worldToLocalMatrix computes it when somebody asks, so
  // transforms that are merely read forwards never pay for it.
  inverseKept_ = false;
  clean_ = true;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  EnsureClean();
  return worldMatrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // Setting a child's world position converts through this: a parent that stays put inverts once.
  EnsureClean();
  if (!inverseKept_) {
    worldInverse_ = worldMatrix_.inverse();
    inverseKept_ = true;
  }
  return worldInverse_;
}

Vector3 Transform::position() const {
  EnsureClean();
  return worldPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  // Undoes the parent's position, rotation and scale: under an unrotated root parent at (10,0,0)
  // with scale 2, world (14,0,0) is stored as local (2,0,0).
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  EnsureClean();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  // World is parent * local, so local is inverse(parent) * world. Quaternion products do not
  // commute; the inverse has to stay on the left.
  SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
  EnsureClean();
  return lossyScale_;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // TransformDirection only rotates, so a self-relative step of length 1 moves one world unit
  // whatever the scale.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // A factor on the right turns about the object's own axes, one on the left, as in the world
    // case below, about the world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDegrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angleDegrees, axis) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
  Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
  // Turns the offset from the pivot, then the orientation by the same amount. 180 degrees about y
  // around the origin takes (2,0,0) to (-2,0,0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 dir = worldPosition - position();
  // Closer than 1e-6 units there is no usable direction, so the rotation is left as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  if (!go || go->isBeingDestroyed()) return;
  if (newParent == parent()) return;
  // IsChildOf counts the transform itself, so this also catches newParent == this.
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Cannot make '" + go->name() + "' a child of itself or of its own descendant");
    return;
  }
  // The world pose must be read before the unlinking; later reads would be worked out under the
  // new parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  detail::ObjectModel::NoteTreeChange(*World::current(), *go);  // where it leaves

  // Holds the object while it is in neither list. If it is found in no list, the function returns
  // with the parent link unchanged.
  std::unique_ptr<GameObject> owned;
  if (GameObject* old = go->parent_) {
    auto& list = old->children_;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else if (go->scene_) {
    owned = go->scene_->TakeRoot(*go);
  }
  if (!owned) return;

  if (newParent) {
    GameObject* np = newParent->gameObject();
    go->parent_ = np;
    go->SetSceneRecursive(np->scene_);
    // The moved object becomes the last sibling; SetSiblingIndex can place it afterwards.
    np->children_.push_back(std::move(owned));
  } else {
    go->parent_ = nullptr;
    owned->scene_->AdoptRoot(std::move(owned));
  }
  go->RefreshActiveInHierarchy();
  // Called directly and not through WorldChanged, which would return early on an already stale
  // transform and leave worldVersion_ where it was.
  MarkSubtree();

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Transform* p = parent();
    if (p) {
      Vector3 ps = p->lossyScale();
      // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's scale
      // is 0 takes the world value undivided.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    } else {
      SetLocalScale(worldScale);
    }
  }
  hasChanged_ = true;
  detail::ObjectModel::NoteTreeChange(*World::current(), *go);  // where it arrives
  detail::ObjectModel::RefreshLifecycle(*World::current(), *go);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0; }

void Transform::ReserveChildren(int count) {
  if (gameObject() && count > 0) gameObject()->children_.reserve(static_cast<size_t>(count));
}

Transform* Transform::GetChild(int index) const {
  if (!gameObject() || index < 0 || index >= childCount()) {
    Debug::LogError("Transform child index " + std::to_string(index) + " out of bounds");
    return nullptr;
  }
  return gameObject()->children()[static_cast<size_t>(index)]->transform();
}

// Resolves one name per round. Among siblings of the same name the first wins and there is no
// backtracking: if the first "a" has no "b", "a/b" gives none even when a second "a" has one. An
// empty path gives none, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : node->gameObject()->children()) {
      if (!child->isBeingDestroyed() && child->name() == part) {
        next = child->transform();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

int Transform::GetSiblingIndex() const {
  GameObject* go = gameObject();
  const auto& list = go->parent() ? go->parent()->children() : go->scene()->roots();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == go) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  // The index counts positions after the object was taken out: in [a,b,c], moving a to 1 gives
  // [b,a,c]. Values beyond the ends are clamped, which SetAsLastSibling relies on.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(owned));
  detail::ObjectModel::NoteTreeChange(*World::current(), *go);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A null ancestor gives false, since the walk stops before comparing null.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
