#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/component.h"
#include "engine/core/object/object.h"
#include "engine/core/object/transform.h"

namespace engine {

class Scene;
namespace detail {
struct ObjectModel;
}

// A node of a scene: name, tag, layer, its own active flag, one Transform and an ordered list of
// components. It owns its components and its children; its scene owns it when it is a root.
class GameObject final : public Object {
 public:
  // A new active object under `parent`, or a root of the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor too. Kept up to date by whatever changes either (SetActive,
  // SetParent, destruction), so a read costs the same at any depth.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable (and first Awake) on the affected components; deactivation also
  // stops the coroutines of the behaviours that become inactive.
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  // Adds a component. A Transform subtype replaces the object's transform, keeping its local
  // pose (this is how an object becomes a UI object).
  template <class T, class... A>
  T* AddComponent(A&&... args);

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // The same into `results` (cleared first), reusing its storage: for lookups made every frame.
  template <class T> void GetComponents(std::vector<T*>& results) const;
  // Depth-first, this object first. Inactive objects are skipped unless includeInactive.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `out` (emptied first), so a caller that keeps the list allocates nothing.
  template <class T> void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    out.clear();
    CollectInChildren(out, includeInactive, false);
  }
  // This object, then its ancestors.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Grows whenever a component is added, removed or replaced: a system that keeps a list of an
  // object's components looks them up again only when this moved on.
  uint64_t componentsVersion() const { return componentsVersion_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parent() const { return parent_; }

  // An active object by name, or by path: "/a/b" starts at a root, "a/b" anywhere. All loaded
  // scenes are searched in load order, the persistent scene last.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T> static T* FindObjectOfType(bool includeInactive = false);
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Calls the named operation on every behaviour of this object that has one; false if none did.
  bool SendMessage(std::string_view operation, const OperationArg& arg = {});

  bool isBeingDestroyed() const { return destroyed_; }

  // Whether a behaviour of this object listens for OnBecameVisible / OnBecameInvisible: the
  // visibility pass tests only the renderers of such objects.
  bool hasVisibilityListener() const { return visibilityListeners_ > 0; }

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend struct detail::ObjectModel;
  explicit GameObject(std::string name);
  static GameObject* CreateIn(std::string name, Scene& scene);  // a root of `scene`
  void SetSceneRecursive(Scene* scene);
  // Works activeInHierarchy_ out again after a change of activeSelf_ or parent_, for the subtree
  // whose value moves (a subtree under an unchanged value is already right).
  void RefreshActiveInHierarchy();
  static std::vector<GameObject*> AllRoots(bool includePersistent = true);
  void AttachComponent(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::vector<std::unique_ptr<Component>> components_;  // components_[0] is the transform
  uint64_t componentsVersion_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int visibilityListeners_ = 0;  // attached behaviours that listen, until they are removed
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
};

namespace detail {
template <class T>
Component* CloneComponent(const Component& source, GameObject& target);
}

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto owned = std::make_unique<T>(std::forward<A>(args)...);
  T* component = owned.get();
  if constexpr (std::is_copy_constructible_v<T>) owned->cloner_ = &detail::CloneComponent<T>;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    owned->listensForVisibility_ = detail::DeclaresVisibilityCallback<T>();
    owned->listensForContacts_ = detail::DeclaresContactCallback<T>();
    owned->updatePhases_ = detail::DeclaredUpdatePhases<T>();
  }
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(owned));
  } else {
    AttachComponent(std::move(owned));
  }
  return component;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& results) const {
  results.clear();
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) results.push_back(t);
  }
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    if (child->destroyed_) continue;
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = go->parent_) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : AllRoots()) {
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : AllRoots()) root->CollectInChildren(out, includeInactive, false);
  return out;
}

// Component's lookups, defined here where GameObject is complete.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <class T> T* Component::GetComponentInParent(bool i) const { return gameObject_->GetComponentInParent<T>(i); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool i) const { return gameObject_->GetComponentsInChildren<T>(i); }

namespace detail {
// Copies a component with its type's copy constructor; Refs inside it are remapped by the
// clone in progress (see Object::Instantiate).
template <class T>
Component* CloneComponent(const Component& source, GameObject& target) {
  return target.AddComponent<T>(static_cast<const T&>(source));
}
}  // namespace detail

}  // namespace engine
