#pragma once
// The object model's plumbing: what game objects, components, scenes, the scene manager, the
// World, cloning and templates do to one another. Their public headers keep these members
// private; the core's own sources reach them through here.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object/game_object.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_manager.h"
#include "engine/core/world/world.h"

namespace engine::detail {

struct ObjectModel {
  // --- GameObject
  // A new root of `scene`, no callbacks run.
  static GameObject* CreateIn(std::string name, Scene& scene) { return GameObject::CreateIn(std::move(name), scene); }
  // The own active flag, no callbacks run.
  static void SetActiveSilently(GameObject& go, bool active) {
    go.activeSelf_ = active;
    go.RefreshActiveInHierarchy();
  }
  static void SetSceneRecursive(GameObject& go, Scene* scene) { go.SetSceneRecursive(scene); }
  // Copies a component onto another object; none when its type cannot be copied.
  static Component::Cloner ClonerOf(const Component& c) { return c.cloner_; }

  // --- Scene
  static std::unique_ptr<GameObject> TakeRoot(Scene& scene, GameObject& root) { return scene.TakeRoot(root); }
  static void AdoptRoot(Scene& scene, std::unique_ptr<GameObject> root) { scene.AdoptRoot(std::move(root)); }

  // --- SceneManager
  static Scene& PersistentScene(SceneManager& scenes) { return scenes.PersistentScene(); }
  // Moves a root into the persistent scene. A root taken out of the scene being built wakes
  // with that scene's objects once its builder is done, as it would have where it was.
  static void KeepAcrossLoads(SceneManager& scenes, GameObject& root) { scenes.KeepAcrossLoads(root); }
  // Where objects without a parent go: the scene being built, else the active scene, else an
  // implicit untitled scene (objects made before the first scene loads).
  static Scene& CreationTarget(SceneManager& scenes) { return scenes.CreationTarget(); }

  // --- World
  // For a component made on `owner`, or (none) for an object being made.
  static uint64_t NextCreationSeq(World& world, GameObject* owner = nullptr) {
    world.NoteTreeChange(owner);
    return ++world.creationSeq_;
  }
  static void NoteTreeChange(World& world, GameObject& changed) { world.NoteTreeChange(&changed); }
  static void NoteVisibilityListener(World& world) { ++world.visibilityListenersAdded_; }
  static void NoteComponentChange(World& world) { ++world.componentChanges_; }
  static void NoteLayerChange(World& world) { ++world.layerChanges_; }
  // Brings every component below `root` to the state its activity asks for: first Awake,
  // OnEnable / OnDisable, coroutines stopped on deactivation.
  static void RefreshLifecycle(World& world, GameObject& root) { world.RefreshLifecycle(root); }
  static void RefreshBehaviour(World& world, Behaviour& behaviour) { world.RefreshBehaviour(behaviour); }
  static void QueueDestroy(World& world, Object* object, float delay) { world.QueueDestroy(object, delay); }
  static void DestroyNow(World& world, Object* object) { world.DestroyNow(object); }
  // Takes ownership of a detached object until the end of the frame.
  static void Bury(World& world, std::unique_ptr<Component> component) { world.Bury(std::move(component)); }
  // Where trees are built before they are placed (nothing there runs).
  static Scene& StagingScene(World& world) { return *world.staging_; }
  // Where templates keep their prototypes (nothing there runs).
  static Scene& PrototypeScene(World& world) { return *world.prototypes_; }
};

}  // namespace engine::detail
