/*
 * Gives each object its identity in the current ObjectRegistry and passes destruction and
 * instantiation on to the object model. Constructors register the object, and its destructor
 * releases the handle unless that was done earlier. Both kinds of Instantiate finish a whole tree
 * first and then hand it to PlaceNewTree, which sets parent and pose and wakes it.
 */
#include "engine/core/object/object.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/detail/clone.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {
// With no current registry the object still works but carries a default handle.
ObjectHandle RegisterInCurrent(Object* object) {
  ObjectRegistry* registry = ObjectRegistry::current();
  return registry ? registry->Register(object) : ObjectHandle{};
}
}  // namespace

namespace detail {
void DieOnDeadRef(const char* typeName) {
  std::fprintf(stderr, "fatal: dereferenced a destroyed or empty Ref<%s>\n", typeName);
  std::abort();
}
}  // namespace detail

Object::Object() : handle_(RegisterInCurrent(this)) {}
Object::Object(std::string name) : name_(std::move(name)), handle_(RegisterInCurrent(this)) {}
// A copy takes the name but registers as itself, so it never shares the original's handle.
Object::Object(const Object& other) : name_(other.name_), handle_(RegisterInCurrent(this)) {}

Object& Object::operator=(const Object& other) {
  name_ = other.name_;  // identity stays
  return *this;
}

Object::~Object() { ReleaseHandle(); }

// May be called more than once: clearing the handle makes a later call return at the serial check.
void Object::ReleaseHandle() {
  if (handle_.serial == 0) return;
  if (ObjectRegistry* registry = ObjectRegistry::current()) registry->Release(handle_);
  handle_ = {};
}

void Object::Destroy(Object* object, float delay) {
  if (World* world = World::current()) detail::ObjectModel::QueueDestroy(*world, object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (World* world = World::current()) detail::ObjectModel::DestroyNow(*world, object);
}

// Takes a game object or a component, which stands for its owner; anything else is ignored. The
// climb to the topmost parent means the whole tree is kept, not just the object passed in.
void Object::DontDestroyOnLoad(Object* object) {
  World* world = World::current();
  if (!world || !object) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  }
  if (!go || go->isBeingDestroyed()) return;
  while (go->parent()) go = go->parent();
  go->transform()->SetParent(nullptr);  // already a root: no-op
  detail::ObjectModel::KeepAcrossLoads(world->scenes(), *go);
}

namespace {

GameObject* BuildFromTemplate(const Template* tmpl, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  if (!tmpl) {
    Debug::LogError("Instantiate: the template is none");
    return nullptr;
  }
  // Built in the staging scene, so the tree is complete before it is placed and woken. A template
  // named Door gives a root named Door(Clone).
  GameObject* root =
      detail::ObjectModel::CreateIn(tmpl->name() + "(Clone)", detail::ObjectModel::StagingScene(*World::current()));
  tmpl->Build(*root);
  return detail::PlaceNewTree(*root, parent, position, rotation);
}

GameObject* CopyOf(const GameObject* original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  if (!original) {
    Debug::LogError("Instantiate: the original object is none");
    return nullptr;
  }
  return detail::PlaceNewTree(*detail::CloneTree(*original), parent, position, rotation);
}

}  // namespace

GameObject* Object::Instantiate(const Template* tmpl, Transform* parent) {
  // Null position and rotation mean that no world pose is applied.
  return BuildFromTemplate(tmpl, parent, nullptr, nullptr);
}

GameObject* Object::Instantiate(const Template* tmpl, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return BuildFromTemplate(tmpl, parent, &position, &rotation);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
  return CopyOf(original, parent, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return CopyOf(original, parent, &position, &rotation);
}

}  // namespace engine
