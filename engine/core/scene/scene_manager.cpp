/*
 * Runs scene loads and unloads as a queue of operations that finish in request order. A request
 * creates or marks its scene at once, but building and destruction wait until Advance has aged the
 * operation past its latency. Complete then activates or destroys the scene and raises the
 * operation's event. Handlers and woken objects can call back in and destroy things, so the longer
 * steps hold Refs and test them again before use. The persistent scene is kept apart from the
 * ordinary list, which is why single loads leave it alone.
 */
#include "engine/core/scene/scene_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/detail/clone.h"
#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() {
  queue_.clear();
  scenes_.clear();
  persistent_.reset();
}

// Re-adding a name swaps the builder but keeps its position, so build indices already handed out
// stay valid.
void SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
  for (auto& entry : buildList_) {
    if (entry.name == name) {
      entry.builder = std::move(builder);
      return;
    }
  }
  buildList_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) const {
  if (index < 0 || index >= buildListCount()) return {};
  return buildList_[static_cast<size_t>(index)].name;
}

// The operation is already done when returned and is not queued, so it holds back no later one.
AsyncOperationPtr SceneManager::Failed(AsyncOperation::Kind kind) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = kind;
  op->failed_ = true;
  op->done_ = true;
  return op;
}

AsyncOperationPtr SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return EnqueueByName(name, mode, false);
}

AsyncOperationPtr SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  return Enqueue(buildIndex, mode, false);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return EnqueueByName(name, mode, true);
}

AsyncOperationPtr SceneManager::EnqueueByName(std::string_view name, LoadSceneMode mode, bool async) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
    return Failed(AsyncOperation::Kind::Load);
  }
  return Enqueue(index, mode, async);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Enqueue(buildIndex, mode, true);
}

AsyncOperationPtr SceneManager::Enqueue(int buildIndex, LoadSceneMode mode, bool async) {
  if (buildIndex < 0 || buildIndex >= buildListCount()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it is not in the build list");
    return Failed(AsyncOperation::Kind::Load);
  }
  // The scene is listed in the Loading state before anything is built, so lookups can find it. Its
  // lifecycle stays off until Activate has run the builder.
  auto scene = std::unique_ptr<Scene>(
      new Scene(buildList_[static_cast<size_t>(buildIndex)].name, nextHandle_++, buildIndex, false));
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Load;
  op->scene_ = scene.get();
  op->mode_ = static_cast<int>(mode);
  // Even a load with zero latency waits for the next Advance; nothing is built inside the call.
  op->latencyFrames_ = async ? loadLatency_ : 0;
  scenes_.push_back(std::move(scene));
  queue_.push_back(op);
  return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || !Ref<Scene>(scene) || scene->isPersistent() || scene->state_ != Scene::State::Loaded) {
    Debug::LogWarning("UnloadSceneAsync: the scene is not loaded");
    return Failed(AsyncOperation::Kind::Unload);
  }
  // A scene still loading counts as a replacement, one already unloading does not. With only A and
  // B loaded, unloading A succeeds and a following request for B is refused.
  bool another = std::any_of(scenes_.begin(), scenes_.end(), [scene](auto& s) {
    return s.get() != scene && (s->state_ == Scene::State::Loaded || s->state_ == Scene::State::Loading);
  });
  if (!another) {
    Debug::LogError("Unloading the last loaded scene '" + scene->name() + "' is not supported");
    return Failed(AsyncOperation::Kind::Unload);
  }
  // Marked now rather than at completion, so a second request for the same scene fails and
  // isLoaded turns false at once.
  scene->state_ = Scene::State::Unloading;
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Unload;
  op->scene_ = scene;
  op->latencyFrames_ = unloadLatency_;
  queue_.push_back(op);
  return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
  for (auto& s : scenes_) {
    if (s->name() == name && s->isLoaded()) return UnloadSceneAsync(s.get());
  }
  Debug::LogWarning("UnloadSceneAsync: no loaded scene named '" + std::string(name) + "'");
  return Failed(AsyncOperation::Kind::Unload);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex) {
  for (auto& s : scenes_) {
    if (s->buildIndex() == buildIndex && s->isLoaded()) return UnloadSceneAsync(s.get());
  }
  Debug::LogWarning("UnloadSceneAsync: no loaded scene with build index " + std::to_string(buildIndex));
  return Failed(AsyncOperation::Kind::Unload);
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !Ref<Scene>(scene) || !scene->isLoaded() || scene->isPersistent()) {
    Debug::LogWarning("SetActiveScene: the scene is not loaded");
    return false;
  }
  Scene* previous = active_.get();
  if (previous == scene) return true;
  // Assigned before the event, so handlers that ask for the active scene get the new one.
  active_ = scene;
  activeSceneChanged.Raise(previous, scene);
  return true;
}

// A loaded copy wins over one still loading, wherever they stand in the list; copies being
// unloaded are not returned.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
  Scene* loading = nullptr;
  for (auto& s : scenes_) {
    if (s->name() != name) continue;
    if (s->isLoaded()) return s.get();
    if (!loading && s->state_ == Scene::State::Loading) loading = s.get();
  }
  return loading;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  std::string name = NameOfBuildIndex(buildIndex);
  return name.empty() ? nullptr : GetSceneByName(name);
}

Scene* SceneManager::GetSceneByHandle(int handle) const {
  for (auto& s : scenes_) {
    if (s->handle() == handle) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return scenes_[static_cast<size_t>(index)].get();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) {
    // Unloading scenes are included because their objects exist until the operation completes.
    if (s->state_ == Scene::State::Loaded || s->state_ == Scene::State::Unloading) out.push_back(s.get());
  }
  if (persistent_) out.push_back(persistent_.get());
  return out;
}

// Made on first use and already Loaded, since no operation ever activates it.
Scene& SceneManager::PersistentScene() {
  if (!persistent_) {
    persistent_.reset(new Scene("DontDestroyOnLoad", -3, -1, true));
    persistent_->state_ = Scene::State::Loaded;
    persistent_->persistent_ = true;
  }
  return *persistent_;
}

void SceneManager::KeepAcrossLoads(GameObject& root) {
  Scene* from = root.scene();
  detail::MoveRootToScene(root, PersistentScene());
  // Activate lists only the roots still in the built scene, so a root that left during the build
  // is noted here to be woken with them. The second test skips a root that did not end up in the
  // persistent scene.
  if (from && from == building_ && root.scene() == persistent_.get()) keptDuringBuild_.emplace_back(&root);
}

// Decides where new objects go: the scene being built first, then the active one. With neither, an
// untitled scene is made and becomes active without raising activeSceneChanged.
Scene& SceneManager::CreationTarget() {
  if (building_) return *building_;
  if (Scene* active = active_.get()) return *active;
  auto untitled = std::unique_ptr<Scene>(new Scene("Untitled", nextHandle_++, -1, true));
  untitled->state_ = Scene::State::Loaded;
  untitled->implicit_ = true;
  Scene* raw = untitled.get();
  scenes_.push_back(std::move(untitled));
  active_ = raw;
  return *raw;
}

bool SceneManager::Ready(const AsyncOperation& op) const {
  // The comparison is inclusive, so latency 0 is ready after one Advance and latency 2 after
  // three.
  if (op.framesElapsed_ <= op.latencyFrames_) return false;
  return op.kind_ == AsyncOperation::Kind::Unload || op.allowSceneActivation;
}

void SceneManager::Advance() {
  // Fixed up front, so operations queued by handlers during this call wait for the next one.
  const size_t count = queue_.size();
  for (size_t i = 0; i < count; ++i) {
    AsyncOperation& op = *queue_[i];
    op.framesElapsed_ += 1;
    float share = static_cast<float>(op.framesElapsed_) / static_cast<float>(op.latencyFrames_ + 1);
    // With latency 2 a load shows 0.3, 0.6, then 0.9, while an unload shows about 0.33, 0.67, then
    // 0.99. The final 1 comes from Complete.
    op.progress_ = op.kind_ == AsyncOperation::Kind::Load ? std::min(0.9f, 0.9f * share) : std::min(0.99f, share);
  }
  // In request order: an operation that is not ready holds back the ones behind it.
  for (size_t done = 0; done < count && !queue_.empty() && Ready(*queue_.front()); ++done) {
    // The shared pointer keeps the operation alive after the pop, while its handlers run.
    AsyncOperationPtr op = queue_.front();
    queue_.pop_front();
    Complete(*op);
  }
}

void SceneManager::Complete(AsyncOperation& op) {
  if (op.kind_ == AsyncOperation::Kind::Load) {
    Activate(op);
  } else if (Scene* scene = op.scene_.get()) {
    DestroyScene(*scene);
  }
  op.done_ = true;
  op.progress_ = 1;
  op.completed.Raise(&op);
}

void SceneManager::Activate(AsyncOperation& op) {
  Scene* scene = op.scene_.get();
  if (!scene) {
    op.failed_ = true;
    return;
  }
  auto mode = static_cast<LoadSceneMode>(op.mode_);
  if (mode == LoadSceneMode::Single) {
    std::vector<Ref<Scene>> old;
    for (auto& s : scenes_) {
      // Scenes still loading are spared because their own operations are waiting in the queue.
      if (s.get() != scene && s->state_ != Scene::State::Loading) old.emplace_back(s.get());
    }
    for (auto& s : old) {
      if (s) DestroyScene(*s);
    }
  }
  // While this is set, CreationTarget sends new objects to this scene.
  building_ = scene;
  // The builder is looked up now, so one replaced after the request is the one that runs.
  if (const SceneBuilder& build = buildList_[static_cast<size_t>(scene->buildIndex())].builder) build(*scene);
  building_ = nullptr;
  // SetActiveScene refuses a scene that is not Loaded, so the state must change first.
  scene->state_ = Scene::State::Loaded;
  scene->lifecycle_ = true;
  if (mode == LoadSceneMode::Single || !active_) SetActiveScene(scene);
  std::vector<Ref<GameObject>> roots = std::exchange(keptDuringBuild_, {});
  for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
  // Everything the builder made wakes in the order it was made, kept roots included.
  auto seq = [](const Ref<GameObject>& go) { return go ? go->handle().serial : 0; };
  std::stable_sort(roots.begin(), roots.end(), [&](const auto& x, const auto& y) { return seq(x) < seq(y); });
  for (auto& root : roots) {
    // Checked for each root in turn, since waking one may destroy another.
    if (root) detail::ObjectModel::RefreshLifecycle(world_, *root);
  }
  DropEmptyImplicitScenes();
  sceneLoaded.Raise(scene, mode);
}

// The untitled scene only holds what was made before the first scene loaded; once that has moved
// to the persistent scene it goes quietly.
void SceneManager::DropEmptyImplicitScenes() {
  bool wasActive = false;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) {
    if (!s->implicit_ || !s->roots_.empty()) return false;
    wasActive = wasActive || active_.get() == s.get();
    return true;
  });
  // No sceneUnloaded is raised for these scenes; only the active scene is chosen again.
  if (wasActive) PickActiveAfterRemoval();
}

void SceneManager::DestroyScene(Scene& scene) {
  Ref<Scene> alive(&scene);
  scene.state_ = Scene::State::Unloading;
  std::vector<Ref<GameObject>> roots;
  // Copied as Refs because destroying a root alters the list and may take other roots with it.
  for (GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(root);
  for (auto& root : roots) {
    if (root) detail::ObjectModel::DestroyNow(world_, root.get());
  }
  if (!alive) return;
  scene.state_ = Scene::State::Unloaded;
  // Handlers still receive a valid scene, already marked Unloaded; it leaves the list only
  // afterwards.
  sceneUnloaded.Raise(&scene);
  bool wasActive = active_.get() == &scene;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&scene](auto& s) { return s.get() == &scene; });
  if (it != scenes_.end()) {
    scene.roots_.clear();  // only buried leftovers remain; the graveyard owns the rest
    scenes_.erase(it);
  }
  if (wasActive) PickActiveAfterRemoval();
}

// The previous scene is reported as null because it has been removed. If no loaded scene remains,
// the active scene stays null and no event is raised.
void SceneManager::PickActiveAfterRemoval() {
  Scene* previous = nullptr;
  active_ = nullptr;
  for (auto& s : scenes_) {
    if (s->isLoaded()) {
      active_ = s.get();
      activeSceneChanged.Raise(previous, s.get());
      return;
    }
  }
}

// Scenes go through DestroyScene and so raise their events, while the persistent scene loses its
// objects but stays itself.
void SceneManager::DestroyAll() {
  std::vector<Ref<Scene>> all;
  for (auto& s : scenes_) all.emplace_back(s.get());
  for (auto& s : all) {
    if (s) DestroyScene(*s);
  }
  if (persistent_) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : persistent_->GetRootGameObjects()) roots.emplace_back(root);
    for (auto& root : roots) {
      if (root) detail::ObjectModel::DestroyNow(world_, root.get());
    }
  }
  // Cleared last, which also drops requests made during the teardown; pending operations are left
  // not done.
  queue_.clear();
}

}  // namespace engine
