#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event/event.h"
#include "engine/core/scene/async_operation.h"
#include "engine/core/scene/scene.h"

namespace engine {

class World;
class GameObject;
namespace detail {
struct ObjectModel;
}

enum class LoadSceneMode { Single, Additive };

// Creates a scene's objects (as roots of `scene`) and wires their editor-set references.
using SceneBuilder = std::function<void(Scene& scene)>;

// Loads and unloads scenes of the build list. Operations advance once per frame (at its start)
// and activate in the order they were requested: a load whose activation is held back holds
// back everything requested after it. A synchronous load completes at the start of the next
// frame. Single mode destroys every loaded scene but the persistent one before the new scene's
// objects wake. The scene being activated is where its builder's objects go.
class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  // The build list: index ↔ name, each with its builder. Adding a name twice replaces it.
  void AddToBuildList(std::string name, SceneBuilder builder);
  int buildListCount() const { return static_cast<int>(buildList_.size()); }
  // -1 / "" when absent.
  int BuildIndexOf(std::string_view name) const;
  std::string NameOfBuildIndex(int index) const;

  // Unknown scenes log an error and give a failed operation.
  AsyncOperationPtr LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperationPtr LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloading destroys the scene's objects when the operation completes. A scene that is not
  // loaded, or the last loaded scene, gives a failed operation.
  AsyncOperationPtr UnloadSceneAsync(Scene* scene);
  AsyncOperationPtr UnloadSceneAsync(std::string_view name);
  AsyncOperationPtr UnloadSceneAsync(int buildIndex);

  Scene* GetActiveScene() const { return active_.get(); }
  bool SetActiveScene(Scene* scene);
  // A loaded copy first, else one still loading; none if there is neither.
  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  Scene* GetSceneByHandle(int handle) const;
  // Scenes loading, loaded or unloading, in load order (the persistent scene is not counted).
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  // Loaded scenes in load order, then the persistent scene if it exists.
  std::vector<Scene*> LoadedScenes() const;

  // Frames an asynchronous operation spends loading before it can activate (default 0: ready
  // at the next frame). Tests raise it to exercise overlapping operations.
  void SetLoadLatencyFrames(int frames) { loadLatency_ = frames; }
  void SetUnloadLatencyFrames(int frames) { unloadLatency_ = frames; }

  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

 private:
  friend class World;
  friend struct detail::ObjectModel;
  void Advance();  // frame phase 2
  Scene& PersistentScene();
  void KeepAcrossLoads(GameObject& root);
  // Where objects without a parent go: the scene being built, else the active scene, else an
  // implicit untitled scene (objects made before the first scene loads).
  Scene& CreationTarget();
  void DestroyAll();
  AsyncOperationPtr Enqueue(int buildIndex, LoadSceneMode mode, bool async);
  AsyncOperationPtr EnqueueByName(std::string_view name, LoadSceneMode mode, bool async);
  AsyncOperationPtr Failed(AsyncOperation::Kind kind);
  bool Ready(const AsyncOperation& op) const;
  void Activate(AsyncOperation& op);
  void Complete(AsyncOperation& op);
  void DestroyScene(Scene& scene);
  void PickActiveAfterRemoval();
  void DropEmptyImplicitScenes();

  struct BuildEntry {
    std::string name;
    SceneBuilder builder;
  };
  World& world_;
  std::vector<BuildEntry> buildList_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::deque<AsyncOperationPtr> queue_;
  Ref<Scene> active_;
  Scene* building_ = nullptr;
  std::vector<Ref<GameObject>> keptDuringBuild_;  // roots the builder moved to the persistent scene
  int nextHandle_ = 1;
  int loadLatency_ = 0;
  int unloadLatency_ = 0;
};

}  // namespace engine
