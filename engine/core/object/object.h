#pragma once
#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/object_handle.h"

namespace engine {

class GameObject;
class Transform;
class Template;

// Base of everything the engine owns and game code refers to through Ref<T>: game objects,
// components, scenes and shared data assets. Creating one registers it in the current World;
// copying one (as cloning does) gives the copy an identity of its own.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  ObjectHandle handle() const { return handle_; }
  // Stable for the object's life; differs between objects (as the common engine's instance id).
  int64_t GetInstanceID() const { return static_cast<int64_t>(handle_.serial); }

  // Deferred to the end of the frame (or `delay` seconds of scaled time later). Works on game
  // objects and components; destroying twice does nothing.
  static void Destroy(Object* object, float delay = 0.0f);
  // At once: callbacks run and every Ref reads none on return. Memory is kept until the end of
  // the frame, so a behaviour may destroy its own object while it runs.
  static void DestroyImmediate(Object* object);
  // Moves the root of `object`'s hierarchy into the persistent scene.
  static void DontDestroyOnLoad(Object* object);

  // Builds a fresh object tree from a template (see template.h) in the active scene or under
  // `parent`. Returns none (and logs) for a null template.
  static GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr);
  static GameObject* Instantiate(const Template* tmpl, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);
  // Deep copy of an existing object tree, named "<name>(Clone)". Each component is copied with its
  // type's copy constructor; a type that is not copyable is left out of the copy with an error.
  // Every Ref copied meanwhile that points into the original tree is pointed at the copy
  // afterwards, as the editor's instantiation does. A component whose copy must differ from a
  // plain member-wise copy (a handle to an outside resource, say) gives itself a copy constructor
  // that does so.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);

 protected:
  void ReleaseHandle();

 private:
  friend class World;
  std::string name_;
  ObjectHandle handle_;
};

}  // namespace engine
