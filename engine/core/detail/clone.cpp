/*
 * Copies a live object tree and puts freshly built trees into the world. CloneTree walks the
 * source from the root down, building in the staging scene and recording which copy stands for
 * which original, then redirects the copied Refs in a second step. PlaceNewTree gives a tree its
 * parent or scene, then its pose, and only then runs its lifecycle.
 */
#include "engine/core/detail/clone.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine::detail {

namespace {

class TreeCloner final : public CloneContext {
 public:
  void NoteCopiedRef(RefBase* ref) override { copiedRefs_.insert(ref); }
  // A temporary Ref that dies during copying must leave the set, or Copy would follow a dangling
  // pointer.
  void ForgetRef(RefBase* ref) override { copiedRefs_.erase(ref); }

  GameObject* Copy(const GameObject& original, Scene& staging) {
    GameObject* copy = CopyNode(original, nullptr, staging);
    t_cloneContext = nullptr;
    // Point every copied Ref that targets the original tree at the copy of its target.
    for (RefBase* ref : copiedRefs_) {
      // Waits for the whole walk because a Ref may target an object copied after it. If A and its
      // child B became A2 and B2, a Ref to B now targets B2; a target outside the tree has no
      // entry and is kept.
      auto it = map_.find(ref->object());
      if (it != map_.end()) ref->Retarget(it->second);
    }
    return copy;
  }

 private:
  GameObject* CopyNode(const GameObject& source, Transform* parent, Scene& staging) {
    GameObject* copy = parent ? GameObject::Create(source.name(), parent) : ObjectModel::CreateIn(source.name(), staging);
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    ObjectModel::SetActiveSilently(*copy, source.activeSelf());
    map_[const_cast<GameObject*>(&source)] = copy;
    for (const auto& component : source.components()) {
      if (component->isBeingDestroyed()) continue;
      const Component::Cloner cloner = ObjectModel::ClonerOf(*component);
      if (component.get() == source.transform() && !cloner) continue;  // the plain transform: below
      if (!cloner) {
        Debug::LogError("Instantiate: a component of '" + source.name() + "' cannot be copied and was left out");
        continue;
      }
      t_cloneContext = this;
      Component* c = cloner(*component, *copy);
      t_cloneContext = nullptr;
      map_[component.get()] = c;
    }
    // A copied transform subtype took the default pose of the one it replaced; set the source's.
    Transform* from = source.transform();
    // Fetched after the component loop, since a cloned transform subtype replaces the one the copy
    // was created with. Children are attached to this final transform.
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    map_[from] = to;
    for (const auto& child : source.children()) {
      if (!child->isBeingDestroyed()) CopyNode(*child, copy->transform(), staging);
    }
    return copy;
  }

  std::unordered_map<Object*, Object*> map_;
  std::unordered_set<RefBase*> copiedRefs_;  // only Refs that still exist
};

}  // namespace

GameObject* CloneTree(const GameObject& original) {
  World* world = World::current();
  TreeCloner cloner;
  GameObject* copy = cloner.Copy(original, ObjectModel::StagingScene(*world));
  copy->SetName(original.name() + "(Clone)");
  return copy;
}

void MoveRootToScene(GameObject& root, Scene& scene) {
  if (root.parent() || root.scene() == &scene) return;
  Scene* from = root.scene();
  if (!from) return;
  std::unique_ptr<GameObject> owned = ObjectModel::TakeRoot(*from, root);
  if (!owned) return;
  ObjectModel::SetSceneRecursive(root, &scene);
  ObjectModel::AdoptRoot(scene, std::move(owned));
}

GameObject* PlaceNewTree(GameObject& root, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  World* world = World::current();
  if (parent) {
    root.transform()->SetParent(parent, false);
  } else {
    MoveRootToScene(root, ObjectModel::CreationTarget(world->scenes()));
  }
  // The pose is in world space, so it is set after parenting, and before waking so that the first
  // callbacks see it.
  if (position) root.transform()->SetPosition(*position);
  if (rotation) root.transform()->SetRotation(*rotation);
  // Waking the tree can run code that destroys the root, so the result is read back through a Ref.
  Ref<GameObject> alive(&root);
  ObjectModel::RefreshLifecycle(*world, root);
  return alive.get();
}

}  // namespace engine::detail
