#pragma once
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/app/application_info.h"
#include "engine/core/app/screen_info.h"
#include "engine/core/assets/data_asset.h"
#include "engine/core/assets/template.h"
#include "engine/core/clock/clock.h"
#include "engine/core/coroutine/coroutine_scheduler.h"
#include "engine/core/dispatch/main_thread_dispatcher.h"
#include "engine/core/input/input_state.h"
#include "engine/core/log/log.h"
#include "engine/core/object/layers.h"
#include "engine/core/object/object_registry.h"
#include "engine/core/object/ref.h"
#include "engine/core/prefs/prefs_store.h"
#include "engine/core/random/random.h"
#include "engine/core/scene/scene_manager.h"
#include "engine/core/world/time_state.h"
#include "engine/core/world/frame_order.h"
#include "engine/core/world/world_config.h"
#include "engine/core/world/world_system.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
namespace detail {
struct ObjectModel;
}

// Everything of one running game: scenes, time, input, the coroutine scheduler, prefs,
// resources, the log and the systems of higher layers. Exactly one World is current; the static
// faces (Time, Debug, Prefs, Random, Input, Application, SceneManagement) read it. A new World
// becomes current when it is made; destroying the current World leaves none.
class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;

  static World* current() { return current_; }
  void MakeCurrent();

  // One frame, in this order (frame_order.h places each layer's hooks in it):
  //  1. main-thread dispatcher drains;  2. scene operations advance and activate;
  //  3. input is latched;  4. Start of behaviours not yet started;
  //  5. fixed steps: FixedUpdate, physics, contacts, WaitForFixedUpdate routines;
  //  6. EarlyUpdate hooks, Update, routines, AfterUpdate hooks (tweens, animators), LateUpdate;
  //  7. Render hooks;  8. WaitForEndOfFrame routines;  9. deferred destruction.
  void Frame(float frameDeltaTime);
  // Quit: OnApplicationQuit to every live behaviour, pending destruction, every scene destroyed,
  // prefs saved. Later frames do nothing.
  void Quit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool hasQuit() const { return hasQuit_; }
  void SetFocus(bool focused);

  TimeState& time() { return time_; }
  CoroutineScheduler& coroutines() { return coroutines_; }
  SceneManager& scenes() { return *scenes_; }
  LogSink& log() { return log_; }
  PrefsStore& prefs() { return *prefs_; }
  RandomSource& random() { return random_; }
  WallClock& clock() { return *clock_; }
  void SetClock(std::shared_ptr<WallClock> clock) { clock_ = std::move(clock); }
  InputState& input() { return input_; }
  ApplicationInfo& application() { return application_; }
  ScreenInfo& screen() { return screen_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  TemplateStore& templates() { return templates_; }
  AssetRegistry& assets() { return assets_; }
  LayerTable& layers() { return layers_; }
  ObjectRegistry& registry() { return registry_; }
  // Grows each time a behaviour listening for visibility is added to an object, so that the
  // visibility pass looks again for renderers it had found nobody listening to.
  uint64_t visibilityListenersAdded() const { return visibilityListenersAdded_; }
  // Grows with every change of the object tree: an object or component made, an object
  // activated or deactivated, reparented, reordered or destroyed, a behaviour switched on or off.
  // A system mirroring the tree (the traffic's sensor sweep) looks again only when this moved on.
  uint64_t treeVersion() const { return treeVersion_; }
  // Told the object at each of those changes (an object's component made or switched, the object
  // activated, moved, reordered or destroyed; a move is told before and after it), so that a
  // system mirroring a part of the tree (the UI's canvases) looks again only where it changed.
  // An object being made has no parent yet and is not told.
  using TreeListener = std::function<void(GameObject& changed)>;
  void AddTreeListener(TreeListener listener) { treeListeners_.push_back(std::move(listener)); }
  // Grows each time a component is added to, removed from or replaced on any object, and when an
  // object goes with its components: a system that keeps lists of components trusts them without
  // a look at their objects while this stands.
  uint64_t componentChanges() const { return componentChanges_; }
  // Grows each time an object's layer changes.
  uint64_t layerChanges() const { return layerChanges_; }
  // The UI's layout epoch: rectangles stamp the changes they note with it, and a canvas refresh
  // moves it on (returning the epoch it closed), so that a refresh sees what came after the last.
  uint64_t layoutEpoch() const { return layoutEpoch_; }
  uint64_t AdvanceLayoutEpoch() { return layoutEpoch_++; }

  // Raw input for a frame comes from here (scripted tests, a replay), called before latching.
  using InputFeed = std::function<void(int frame, InputState& input)>;
  void SetInputFeed(InputFeed feed) { inputFeed_ = std::move(feed); }

  // The system S of this World, made on first use.
  template <class S>
  S& System() {
    const size_t kind = WorldSystem::KindOf<S>();
    if (kind < systems_.size() && systems_[kind]) return static_cast<S&>(*systems_[kind]);
    auto owned = std::make_unique<S>(*this);  // may make other systems first
    S& made = *owned;
    AdoptSystem(kind, std::move(owned));
    return made;
  }
  template <class S>
  S* FindSystem() const {
    const size_t kind = WorldSystem::KindOf<S>();
    return kind < systems_.size() ? static_cast<S*>(systems_[kind].get()) : nullptr;
  }
  // Work of a higher layer at a point of the frame (see frame_order.h); lower order runs first.
  void AddHook(FramePoint point, std::function<void()> hook);
  void AddHook(FrameSlot slot, int order, std::function<void()> hook) { AddHook(FramePoint{slot, order}, std::move(hook)); }

 private:
  // The object model's plumbing (detail/object_model.h).
  friend struct detail::ObjectModel;
  void RefreshLifecycle(GameObject& root);
  void RefreshBehaviour(Behaviour& behaviour);
  void QueueDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  void Bury(std::unique_ptr<GameObject> object);
  void Bury(std::unique_ptr<Component> component);
  void ForEachLiveBehaviour(const std::function<void(Behaviour&)>& fn);
  void AdoptSystem(size_t kind, std::unique_ptr<WorldSystem> system);

  struct UpdateEntry {
    int order;
    uint64_t seq;
    Behaviour* behaviour;  // null once removed; compacted at the next merge
  };
  struct Hook {
    FrameSlot slot;
    int order;
    std::function<void()> run;
  };
  void NoteTreeChange(GameObject* changed) {
    ++treeVersion_;
    if (changed) TellTreeListeners(*changed);
  }
  void TellTreeListeners(GameObject& changed) {
    for (const TreeListener& listener : treeListeners_) listener(changed);
  }
  void RunHooks(FrameSlot slot);
  void InsertHook(Hook hook);
  void RunStarts();
  void MergeUpdateList();
  void AddToUpdateList(Behaviour& b);
  void RemoveFromUpdateList(Behaviour& b);
  template <class Fn> void ForEachUpdating(int phase, Fn fn);
  void FixedSteps();
  void ProcessDestroys();
  void DestroyTreeCallbacks(GameObject& go);
  void DestroyComponentCallbacks(Component& c);
  void InvalidateTree(GameObject& go);
  std::unique_ptr<GameObject> Detach(GameObject& go);

  static inline World* current_ = nullptr;

  // Declared first so that it outlives every object below.
  ObjectRegistry registry_;
  LogSink log_;
  TimeState time_;
  CoroutineScheduler coroutines_{time_};
  std::unique_ptr<PrefsStore> prefs_;
  RandomSource random_;
  std::shared_ptr<WallClock> clock_;
  InputState input_;
  InputFeed inputFeed_;
  ApplicationInfo application_;
  ScreenInfo screen_;
  MainThreadDispatcher dispatcher_;
  TemplateStore templates_;
  AssetRegistry assets_;
  LayerTable layers_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Scene> staging_;
  std::unique_ptr<Scene> prototypes_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;  // by WorldSystem::KindOf, gaps for kinds not made here
  std::vector<size_t> systemOrder_;                      // kinds in the order they were made
  std::vector<Hook> hooks_;
  std::vector<Hook> pendingHooks_;
  std::vector<TreeListener> treeListeners_;
  int runningHooks_ = 0;

  // Started, enabled behaviours by (order, seq), one list per per-frame call (FixedUpdate, Update,
  // LateUpdate), each holding only the behaviours whose class declares that call.
  enum UpdateList : int { kFixedUpdate, kUpdate, kLateUpdate, kUpdatePhaseCount };
  std::vector<UpdateEntry> updateLists_[kUpdatePhaseCount];
  std::vector<Ref<Behaviour>> pendingUpdateAdds_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<Ref<Behaviour>> startBatch_;   // RunStarts' batch, kept for its room
  static constexpr size_t kReservedUpdates = 256;  // a level's updating behaviours, room kept up front
  std::vector<UpdateEntry> mergeScratch_;     // MergeUpdateList's merge buffer, kept likewise
  // RefreshLifecycle's snapshots, one pair per nesting level, kept so that switching a pooled
  // object off and on again allocates nothing once each level has been used.
  struct LifecycleScratch {
    std::vector<Ref<Component>> components;
    std::vector<Ref<GameObject>> children;
  };
  std::vector<std::unique_ptr<LifecycleScratch>> lifecycleScratch_;
  size_t lifecycleDepth_ = 0;
  struct Doomed {
    ObjectHandle handle;
    Object* object;
    double dueTime;
  };
  std::vector<Doomed> pendingDestroys_;
  std::vector<std::unique_ptr<GameObject>> buriedObjects_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;

  uint64_t creationSeq_ = 0;
  uint64_t visibilityListenersAdded_ = 0;
  uint64_t treeVersion_ = 0;
  uint64_t componentChanges_ = 0;
  uint64_t layerChanges_ = 0;
  uint64_t layoutEpoch_ = 1;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  bool updateListDirty_ = false;
};

}  // namespace engine
