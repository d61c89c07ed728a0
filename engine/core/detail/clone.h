#pragma once
// Copying an existing object tree (Instantiate of an object rather than a template), and placing
// a freshly built tree. Object::Instantiate says what a component type needs to be copyable.

namespace engine {
class GameObject;
class Scene;
class Transform;
struct Vector3;
struct Quaternion;
}  // namespace engine

namespace engine::detail {

// A copy of `original` in the staging scene, named "<name>(Clone)". Each component is copied with
// the copy constructor AddComponent recorded for its type; every Ref copied meanwhile that points
// into the original tree is pointed at the copy afterwards.
GameObject* CloneTree(const GameObject& original);

// Moves a freshly built tree from the staging scene under `parent` (or to the roots of the scene
// new objects go to), applies the optional world pose and wakes it.
GameObject* PlaceNewTree(GameObject& root, Transform* parent, const Vector3* position, const Quaternion* rotation);
// Makes a root object (and its tree) a root of `scene`.
void MoveRootToScene(GameObject& root, Scene& scene);

}  // namespace engine::detail
