#pragma once

namespace engine {

class GameObject;
class Scene;
class Transform;
struct Vector3;
struct Quaternion;

// Copying an existing object tree (Instantiate of an object rather than a template).
//
// Each component is copied with its type's copy constructor, recorded by AddComponent for every
// copyable type; a type that is not copyable is left out of the copy with an error. Every Ref
// copied meanwhile that points into the original tree is pointed at the copy afterwards, as
// the editor's instantiation does. A component whose copy must differ from a plain member-wise
// copy (a handle to an outside resource, say) gives itself a copy constructor that does so.
GameObject* CloneTree(const GameObject& original);

// Engine-internal: moves a freshly built tree from the staging scene under `parent` (or to the
// roots of the scene new objects go to), applies the optional world pose and wakes it.
GameObject* PlaceNewTree(GameObject& root, Transform* parent, const Vector3* position, const Quaternion* rotation);
// Engine-internal: makes a root object (and its tree) a root of `scene`.
void MoveRootToScene(GameObject& root, Scene& scene);

}  // namespace engine
