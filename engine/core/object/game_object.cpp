/*
 * Builds scene objects, keeps their tree-wide state and searches the loaded scenes. A new object
 * is made a root of a scene first and only then moved under its parent. Changes to the active
 * flag, layer or component list are written to the object's own fields before detail::ObjectModel
 * is told, so whatever reacts sees the new state. The tag searches collect Transforms downward
 * from the roots that AllRoots returns.
 */
#include "engine/core/object/game_object.h"

#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/world/world.h"

namespace engine {

// The transform is wired by hand, not through AttachComponent, so componentsVersion_ stays 0 and
// no component change is noted. Going in first puts it at components_[0], the slot
// ReplaceTransform relies on. A World must be current, as it supplies the sequence number.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->creationSeq_ = detail::ObjectModel::NextCreationSeq(*World::current());
  transform_ = t.get();
  components_.push_back(std::move(t));
}

// Popping from the back destroys components in reverse order, so the transform in slot 0 outlives
// the others.
GameObject::~GameObject() {
  // Children first, then components, each releasing its registry slot.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World* world = World::current();
  if (parent && parent->gameObject()->scene()) {
    GameObject* go = CreateIn(std::move(name), *parent->gameObject()->scene());
    go->transform()->SetParent(parent, false);
    return go;
  }
  return CreateIn(std::move(name), detail::ObjectModel::CreationTarget(world->scenes()));
}

GameObject* GameObject::CreateIn(std::string name, Scene& scene) {
  // The constructor is private, so make_unique cannot reach it.
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->scene_ = &scene;
  scene.AdoptRoot(std::move(owned));
  return go;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Reads the parent's kept value, so a parent must be settled before its children. If an inactive
// root holds a child whose own flag is off, activating the root visits the child, finds it still
// false and stops there.
void GameObject::RefreshActiveInHierarchy() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  detail::ObjectModel::NoteTreeChange(*World::current(), *this);
  detail::ObjectModel::RefreshLifecycle(*World::current(), *this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object's layer must be in 0..31, not " + std::to_string(layer));
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  if (World* world = World::current()) detail::ObjectModel::NoteLayerChange(*world);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  World* world = World::current();
  c->creationSeq_ = detail::ObjectModel::NextCreationSeq(*world, this);
  // From here GetComponent can find the component.
  components_.push_back(std::move(component));
  ++componentsVersion_;
  detail::ObjectModel::NoteComponentChange(*world);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->executionOrder_ = b->ExecutionOrder();
    // AddComponent set this flag before attaching, since only it knows the concrete type.
    if (b->listensForVisibility_) {
      ++visibilityListeners_;
      detail::ObjectModel::NoteVisibilityListener(*world);
    }
    // Last, when the behaviour is owned, listed and has its execution order.
    detail::ObjectModel::RefreshBehaviour(*world, *b);
  }
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  Transform* old = transform_;
  replacement->gameObject_ = this;
  replacement->creationSeq_ = detail::ObjectModel::NextCreationSeq(*World::current(), this);
  replacement->SetLocalPosition(old->localPosition());
  replacement->SetLocalRotation(old->localRotation());
  replacement->SetLocalScale(old->localScale());
  transform_ = replacement.get();
  transform_->MarkSubtree();  // the children's kept world values were worked out under the old one
  // The old transform is moved out first; assigning over the slot would destroy it at once.
  std::unique_ptr<Component> previous = std::move(components_[0]);
  components_[0] = std::move(replacement);
  ++componentsVersion_;
  detail::ObjectModel::NoteComponentChange(*World::current());
  // Gives up the registry slot now, ahead of destruction; the destructor's own ReleaseHandle then
  // finds an empty handle and does nothing.
  previous->ReleaseHandle();
  detail::ObjectModel::Bury(*World::current(), std::move(previous));
}

std::vector<GameObject*> GameObject::AllRoots(bool includePersistent) {
  std::vector<GameObject*> roots;
  World* world = World::current();
  if (!world) return roots;
  for (Scene* scene : world->scenes().LoadedScenes()) {
    if (!includePersistent && scene->isPersistent()) continue;
    for (auto& root : scene->roots()) {
      if (!root->destroyed_) roots.push_back(root.get());
    }
  }
  return roots;
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return FindInRoots(AllRoots(), nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* root : AllRoots()) {
    std::vector<Transform*> all;
    // Every object has one Transform, so this lists the active objects depth-first. An inactive
    // object hides its whole subtree.
    root->CollectInChildren(all, false, false);
    for (Transform* t : all) {
      if (t->gameObject()->CompareTag(tag)) return t->gameObject();
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (GameObject* root : AllRoots()) {
    std::vector<Transform*> all;
    root->CollectInChildren(all, false, false);
    for (Transform* t : all) {
      if (t->gameObject()->CompareTag(tag)) found.push_back(t->gameObject());
    }
  }
  return found;
}

bool GameObject::SendMessage(std::string_view operation, const OperationArg& arg) {
  bool any = false;
  // Held as Refs because an operation may destroy a behaviour later in the list or change
  // components_; one that is gone by its turn is skipped.
  std::vector<Ref<Behaviour>> targets;
  for (auto& c : components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
  }
  for (auto& ref : targets) {
    // The call stands left of || so that it still runs once any is true.
    if (Behaviour* b = ref.get()) any = b->CallOperation(operation, arg) || any;
  }
  return any;
}

}  // namespace engine
