#pragma once
#include <string>
#include <vector>

#include "engine/core/object/object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct ObjectModel;
}

// A part of a game object. The object owns its components; a component is destroyed with it.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Lookups on the owning object (see GameObject for the rules).
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  bool isBeingDestroyed() const { return destroyed_; }

  // Copies a component onto another object (see Object::Instantiate).
  using Cloner = Component* (*)(const Component&, GameObject&);

 private:
  friend class GameObject;
  friend class World;
  friend struct detail::ObjectModel;
  GameObject* gameObject_ = nullptr;  // the owner; always live while this component is
  // Set by AddComponent for copyable types; Instantiate of an existing object uses it.
  Cloner cloner_ = nullptr;
  uint64_t creationSeq_ = 0;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
};

}  // namespace engine
