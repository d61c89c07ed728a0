/*
 * Drives a game frame by frame and decides when its behaviours wake, start, update and die. Frame
 * moves the clock and then runs the phases in a fixed order, with destruction last. A newly
 * enabled behaviour goes from RefreshBehaviour to the start queue, from RunStarts to the pending
 * additions, and from MergeUpdateList into the sorted list of each phase it takes part in. Changes
 * made during callbacks are queued, nulled or buried instead of applied in place, so that a walk
 * in progress keeps its footing. Buried objects and components keep their memory until
 * ProcessDestroys ends.
 */
#include "engine/core/world/world.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "engine/core/log/debug.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/game_object.h"

namespace engine {

World::World(WorldConfig config)
    : random_(config.randomSeed),
      clock_(config.clock ? std::move(config.clock) : std::make_shared<SystemClock>()),
      application_(std::move(config.application)),
      screen_(config.screen) {
  // Comes before the scenes are made, so that whatever asks for the current World or registry from
  // here on finds this one.
  MakeCurrent();
  // Room for a level's updating behaviours, so that one first switched on in play (a pooled car)
  // grows no list, nor the start queue and batch that trade buffers.
  for (auto& list : updateLists_) list.reserve(kReservedUpdates);
  mergeScratch_.reserve(kReservedUpdates);
  pendingStarts_.reserve(kReservedUpdates);
  startBatch_.reserve(kReservedUpdates);
  log_.SetEcho(config.echoLog);
  log_.SetEchoLevel(config.echoLevel);
  prefs_ = std::make_unique<PrefsStore>(config.prefsPath ? PrefsStore::FileBacked(*config.prefsPath, log_)
                                                         : PrefsStore::InMemory(log_));
  staging_.reset(new Scene("(staging)", -1, -1, false));
  prototypes_.reset(new Scene("(prototypes)", -2, -1, false));
  scenes_ = std::make_unique<SceneManager>(*this);
  dispatcher_.SetErrorHandler([this](const std::string& message) { log_.Error("A main-thread job failed: " + message); });
}

World::~World() {
  // Another World may have become current since; the teardown below has to find this one's
  // registry.
  MakeCurrent();
  treeListeners_.clear();  // the objects below go without telling anyone
  // Objects go first (their components may still talk to the systems), without callbacks.
  scenes_.reset();
  staging_.reset();
  prototypes_.reset();
  buriedObjects_.clear();
  buriedComponents_.clear();
  assets_.Clear();
  hooks_.clear();
  // Newest first. A system that makes another in its constructor is adopted after it, so it also
  // goes before it and can still use it while being destroyed.
  for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) systems_[*it].reset();
  systems_.clear();
  if (current_ == this) {
    current_ = nullptr;
    ObjectRegistry::SetCurrent(nullptr);
  }
}

size_t WorldSystem::NextKind() {
  static std::atomic<size_t> next{0};
  return next++;
}

void World::AdoptSystem(size_t kind, std::unique_ptr<WorldSystem> system) {
  // Kind 3 arriving in an empty vector makes four slots; the three null ones read as "not made" in
  // System and FindSystem.
  if (kind >= systems_.size()) systems_.resize(kind + 1);
  systems_[kind] = std::move(system);
  systemOrder_.push_back(kind);
}

void World::MakeCurrent() {
  current_ = this;
  ObjectRegistry::SetCurrent(&registry_);
}

void World::AddHook(FramePoint point, std::function<void()> hook) {
  Hook h{point.slot, point.order, std::move(hook)};
  // A hook added while hooks run (a system made on first use inside one) waits for the run to end:
  // the list must not move under the running hook.
  if (runningHooks_ > 0) {
    pendingHooks_.push_back(std::move(h));
    return;
  }
  InsertHook(std::move(h));
}

void World::InsertHook(Hook h) {
  // upper_bound lands behind hooks of equal slot and order, which is what keeps them in the order
  // they were added. The slot compares first, by its place in the enum, so one slot's hooks sit
  // side by side.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.slot != b.slot ? a.slot < b.slot : a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
}

void World::RunHooks(FrameSlot slot) {
  ++runningHooks_;
  for (const Hook& hook : hooks_) {
    if (hook.slot == slot) hook.run();
  }
  // A count and not a flag, since a hook may itself cause hooks to run: only the outermost run may
  // touch the list. A Render hook added during EarlyUpdate still runs this frame; one added during
  // Render first runs in the next.
  if (--runningHooks_ == 0 && !pendingHooks_.empty()) {
    std::vector<Hook> added;
    added.swap(pendingHooks_);
    for (Hook& h : added) InsertHook(std::move(h));
  }
}

// ---------------------------------------------------------------- the frame

void World::Frame(float frameDeltaTime) {
  if (hasQuit_) return;
  MakeCurrent();
  double dt = std::max(0.0f, frameDeltaTime);
  time_.frameCount += 1;
  time_.unscaledDeltaTime = dt;
  // The clamp comes before the scale. A frame of 0.5 s at timeScale 2 adds 0.5 to unscaledTime,
  // but deltaTime is 1/3 * 2, about 0.667. A negative frame time was already raised to 0, so it
  // can't turn the clock back.
  time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
  time_.unscaledTime += dt;
  time_.realtimeSinceStartup += dt;
  time_.time += time_.deltaTime;

  dispatcher_.Drain();                                         // 1
  scenes_->Advance();                                          // 2
  if (inputFeed_) inputFeed_(time_.frameCount, input_);        // 3
  input_.Latch(static_cast<float>(dt));
  RunStarts();                                                 // 4
  FixedSteps();                                                // 5
  // Takes in what RunStarts and the fixed steps added, so a behaviour started this frame gets its
  // first Update in this frame too, even when no fixed step was due.
  MergeUpdateList();                                           // 6
  RunHooks(FrameSlot::EarlyUpdate);
  ForEachUpdating(kUpdate, [](Behaviour& b) { b.Update(); });
  coroutines_.RunPass(CoroutinePass::Update);
  RunHooks(FrameSlot::AfterUpdate);
  // Lets a behaviour that has started before and was switched back on during Update get LateUpdate
  // in the same frame. One that never started waits for RunStarts in the next frame.
  MergeUpdateList();
  ForEachUpdating(kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
  RunHooks(FrameSlot::Render);                                 // 7
  coroutines_.RunPass(CoroutinePass::EndOfFrame);              // 8
  ProcessDestroys();                                           // 9
}

void World::FixedSteps() {
  // Steps due by the new scaled time; the clamp of deltaTime bounds how many one frame takes.
  constexpr double kSlack = 1e-7;
  // With fixedTime 0, a step of 0.02 and time at 0.05, steps run at 0.02 and 0.04, and the
  // remaining 0.01 counts towards the next frame. The slack admits a step whose sum falls short by
  // rounding alone. A step length of zero would never reach the time, hence the last condition.
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kSlack && time_.fixedDeltaTime > 0) {
    // Moved on before the callbacks, so that FixedUpdate reads the time of its own step.
    time_.fixedTime += time_.fixedDeltaTime;
    time_.fixedUnscaledTime += time_.fixedDeltaTime;
    time_.fixedStepCount += 1;
    time_.inFixedTimeStep = true;
    input_.BeginFixedStep();
    MergeUpdateList();
    ForEachUpdating(kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
    RunHooks(FrameSlot::FixedSimulate);
    RunHooks(FrameSlot::FixedCallbacks);
    coroutines_.RunPass(CoroutinePass::FixedUpdate);
    input_.EndFixedStep();
    time_.inFixedTimeStep = false;
  }
}

void World::RunStarts() {
  // Behaviours enabled during a Start also start before the first Update. The batch and the
  // queue trade buffers, so that both keep their room and a car enabled again allocates nothing.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Behaviour>>& batch = startBatch_;
    batch.clear();
    batch.swap(pendingStarts_);
    // (order, seq) is unique per behaviour, so an unstable sort gives the stable order and
    // needs no buffer; dead entries go last.
    std::sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      Behaviour* x = a.get();
      Behaviour* y = b.get();
      if (!x || !y) return x != nullptr && y == nullptr;
      return x->executionOrder_ != y->executionOrder_ ? x->executionOrder_ < y->executionOrder_
                                                      : x->creationSeq_ < y->creationSeq_;
    });
    for (size_t i = 0; i < batch.size(); ++i) {
      Behaviour* b = batch[i].get();
      if (!b) continue;
      // Cleared before the checks: a behaviour switched off before its Start is dropped here, and
      // must be able to queue again when it is next enabled.
      b->startQueued_ = false;
      if (b->started_ || !b->enabledState_ || b->destroyed_) continue;
      // Set before the call, so that a behaviour switched off and on inside its own Start goes to
      // the update list and not back into the start queue.
      b->started_ = true;
      b->Start();
      // Start may have disabled or destroyed the behaviour, so both are checked again.
      if (b->enabledState_ && !b->destroyed_) AddToUpdateList(*b);
    }
    batch.clear();
  }
}

void World::AddToUpdateList(Behaviour& b) {
  if (b.inUpdateList_) return;
  b.inUpdateList_ = true;
  // Added, removed and added again before a merge: it waits once, or it would be listed twice.
  if (b.updateAddPending_) return;
  b.updateAddPending_ = true;
  pendingUpdateAdds_.emplace_back(&b);
}

namespace {
// The list index of each phase bit.
constexpr uint8_t kPhaseBits[] = {detail::kFixedUpdatePhase, detail::kUpdatePhase, detail::kLateUpdatePhase};
}  // namespace

void World::RemoveFromUpdateList(Behaviour& b) {
  if (!b.inUpdateList_) return;
  b.inUpdateList_ = false;
  // Order and seq together name one behaviour, so the binary search lands on its entry if there is
  // one. The pointer is still compared below, because a behaviour waiting for the merge has no
  // entry and the search then stops at a neighbour.
  UpdateEntry key{b.executionOrder_, b.creationSeq_, nullptr};
  for (int phase = 0; phase < kUpdatePhaseCount; ++phase) {
    if (!(b.updatePhases_ & kPhaseBits[phase])) continue;
    auto& list = updateLists_[phase];
    auto it = std::lower_bound(list.begin(), list.end(), key, [](const UpdateEntry& x, const UpdateEntry& y) {
      return x.order != y.order ? x.order < y.order : x.seq < y.seq;
    });
    if (it != list.end() && it->behaviour == &b) {
      // The nulled entry keeps its order and seq, so the list stays sorted for later searches, and
      // no index shifts under a walk in ForEachUpdating.
      it->behaviour = nullptr;
      updateListDirty_ = true;
    }
  }
  // Otherwise it is still waiting in pendingUpdateAdds_ and is dropped at the merge.
}

void World::MergeUpdateList() {
  // Compacted before the old sizes are taken, since those mark where the sorted part of each list
  // ends.
  if (updateListDirty_) {
    for (auto& list : updateLists_) std::erase_if(list, [](const UpdateEntry& e) { return e.behaviour == nullptr; });
    updateListDirty_ = false;
  }
  if (pendingUpdateAdds_.empty()) return;
  size_t oldSize[kUpdatePhaseCount];
  for (int phase = 0; phase < kUpdatePhaseCount; ++phase) oldSize[phase] = updateLists_[phase].size();
  for (auto& ref : pendingUpdateAdds_) {
    Behaviour* b = ref.get();
    if (!b) continue;
    b->updateAddPending_ = false;
    // Added and then removed before this merge: it only loses its place in the queue.
    if (!b->inUpdateList_) continue;
    for (int phase = 0; phase < kUpdatePhaseCount; ++phase) {
      if (b->updatePhases_ & kPhaseBits[phase]) updateLists_[phase].push_back({b->executionOrder_, b->creationSeq_, b});
    }
  }
  pendingUpdateAdds_.clear();
  auto less = [](const UpdateEntry& x, const UpdateEntry& y) { return x.order != y.order ? x.order < y.order : x.seq < y.seq; };
  for (int phase = 0; phase < kUpdatePhaseCount; ++phase) {
    auto& list = updateLists_[phase];
    // What lies before middle is already sorted, so only the new tail needs sorting. Orders 0, 5,
    // 9 with 7 and 2 appended become 0, 5, 9 | 2, 7 and merge to 0, 2, 5, 7, 9.
    const auto middle = list.begin() + static_cast<std::ptrdiff_t>(oldSize[phase]);
    if (middle == list.end()) continue;
    std::sort(middle, list.end(), less);
    // Merged through a kept buffer: std::inplace_merge would allocate its own each time.
    mergeScratch_.clear();
    std::merge(list.begin(), middle, middle, list.end(), std::back_inserter(mergeScratch_), less);
    std::copy(mergeScratch_.begin(), mergeScratch_.end(), list.begin());
  }
}

template <class Fn>
void World::ForEachUpdating(int phase, Fn fn) {
  // Entries removed meanwhile read null; additions wait for the next merge.
  const auto& list = updateLists_[phase];
  // The count and the indexes hold only while nothing merges. MergeUpdateList has to run between
  // walks, as Frame and FixedSteps do, and not from inside a callback.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].behaviour;
    if (b) fn(*b);
  }
}

// ---------------------------------------------------------------- lifecycle

void World::RefreshBehaviour(Behaviour& b) {
  // Compares the state the behaviour should have with enabledState_ and acts only on a difference,
  // so calling it again with nothing changed makes no callbacks.
  GameObject* go = b.gameObject();
  if (!go || b.destroyed_ || !go->scene() || !go->scene()->lifecycleEnabled()) return;
  bool active = go->activeInHierarchy();
  // Waking depends on the object alone: a behaviour that is itself disabled still gets Awake once
  // its object is active.
  if (active && !b.awoken_) {
    b.awoken_ = true;
    b.Awake();
    if (b.destroyed_) return;
    // Awake may have switched its own object off.
    active = go->activeInHierarchy();
  }
  bool shouldBeEnabled = active && b.enabled_ && !go->isBeingDestroyed();
  if (shouldBeEnabled && !b.enabledState_) {
    // Set before OnEnable, so that a callback that switches the behaviour off again finds it on
    // and gets a matching OnDisable. The branch below does the same in reverse.
    b.enabledState_ = true;
    NoteTreeChange(go);
    if (b.started_) {
      AddToUpdateList(b);
    } else if (!b.startQueued_) {
      // Stays set while the behaviour is off, so switching it on and off several times before
      // RunStarts queues it once.
      b.startQueued_ = true;
      pendingStarts_.emplace_back(&b);
    }
    b.OnEnable();
  } else if (!shouldBeEnabled && b.enabledState_) {
    b.enabledState_ = false;
    NoteTreeChange(go);
    RemoveFromUpdateList(b);
    b.OnDisable();
  }
  // Routines stop with the object, not with the behaviour: one that is merely disabled keeps its
  // coroutines running.
  if (!go->activeInHierarchy()) coroutines_.StopAll(&b);
}

void World::RefreshLifecycle(GameObject& root) {
  if (!root.scene() || !root.scene()->lifecycleEnabled() || root.isBeingDestroyed()) return;
  // Reads null once a callback destroys the root, after which neither root nor its lists may be
  // touched.
  Ref<GameObject> self(&root);
  // Callbacks may add, remove or destroy components and children, and refresh other objects
  // (a nested call takes the next level's scratch): walk snapshots.
  if (lifecycleDepth_ == lifecycleScratch_.size()) lifecycleScratch_.push_back(std::make_unique<LifecycleScratch>());
  // The reference survives nested calls that grow the vector, because each level's scratch is
  // allocated on its own.
  LifecycleScratch& scratch = *lifecycleScratch_[lifecycleDepth_];
  ++lifecycleDepth_;
  struct Leave {
    size_t& depth;
    LifecycleScratch& scratch;
    ~Leave() {
      scratch.components.clear();
      scratch.children.clear();
      --depth;
    }
  } leave{lifecycleDepth_, scratch};
  auto& snapshot = scratch.components;
  for (auto& c : root.components()) snapshot.emplace_back(c.get());
  for (auto& ref : snapshot) {
    if (auto* b = dynamic_cast<Behaviour*>(ref.get())) RefreshBehaviour(*b);
    if (!self) return;
  }
  auto& children = scratch.children;
  for (auto& c : root.children()) children.emplace_back(c.get());
  for (auto& child : children) {
    // A child that a callback moved to another parent is no longer this walk's concern.
    if (child && child->parent() == &root) RefreshLifecycle(*child);
    if (!self) return;
  }
}

void World::ForEachLiveBehaviour(const std::function<void(Behaviour&)>& fn) {
  // Collected before the first call, as references, because a callback may change the tree or
  // destroy behaviours still to come.
  std::vector<Ref<Behaviour>> all;
  for (Scene* scene : scenes_->LoadedScenes()) {
    for (auto& root : scene->roots()) {
      for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false)) {
        if (b->awoken_) all.emplace_back(b);
      }
    }
  }
  for (auto& ref : all) {
    if (Behaviour* b = ref.get()) fn(*b);
  }
}

void World::SetFocus(bool focused) {
  application_.isFocused = focused;
  ForEachLiveBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::Quit() {
  if (hasQuit_) return;
  MakeCurrent();
  // Makes ProcessDestroys treat every pending entry as due: an object queued with a delay of 10
  // seconds goes now.
  quitRequested_ = true;
  ForEachLiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
  ProcessDestroys();
  scenes_->DestroyAll();
  ProcessDestroys();
  // Saved after the callbacks above, so that values they put in the prefs are written too.
  prefs_->Save();
  hasQuit_ = true;
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object* object, float delay) {
  if (!object || !registry_.IsAlive(object->handle())) return;
  GameObject* changed = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // A delayed request doesn't mark the object, so a later immediate one is still accepted. Asked
    // at time 10 with delay 5 and then with delay 0, the object goes at the end of the frame, and
    // the entry due at 15 later finds its handle dead.
    if (go->destroyed_ || (go->destroyQueued_ && delay <= 0)) return;
    if (delay <= 0) go->destroyQueued_ = true;
    changed = go;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyed_ || (c->destroyQueued_ && delay <= 0)) return;
    if (dynamic_cast<Transform*>(c) == c->gameObject()->transform()) {
      Debug::LogError("Destroying the transform of '" + c->gameObject()->name() +
                      "' is not allowed; destroy the game object instead");
      return;
    }
    if (delay <= 0) c->destroyQueued_ = true;
    changed = c->gameObject();
  }
  pendingDestroys_.push_back({object->handle(), object, time_.time + std::max(0.0f, delay)});
  NoteTreeChange(changed);  // a queued destruction hides the object from the walks at once
}

void World::ProcessDestroys() {
  // Destroy callbacks may destroy more; those go in the same pass.
  for (int guard = 0; guard < 64 && !pendingDestroys_.empty(); ++guard) {
    std::vector<Doomed> due;
    std::vector<Doomed> later;
    for (const Doomed& d : pendingDestroys_) {
      (d.dueTime <= time_.time + 1e-9 || hasQuit_ || quitRequested_ ? due : later).push_back(d);
    }
    if (due.empty()) break;
    // Swapped before anything is destroyed, so that requests made by callbacks join the later
    // entries and are looked at in the next round. What is left after 64 rounds waits for the next
    // call.
    pendingDestroys_.swap(later);
    for (const Doomed& d : due) {
      // The stored pointer may be stale, for instance when a parent earlier in the batch took this
      // object with it, so it is used only if the handle still resolves to it.
      if (registry_.Resolve(d.handle) == d.object) DestroyNow(d.object);
    }
  }
  buriedComponents_.clear();
  buriedObjects_.clear();
}

void World::DestroyComponentCallbacks(Component& c) {
  if (c.destroyed_) return;
  // Marked first: a callback that destroys this component again, or refreshes it, then has no
  // effect.
  c.destroyed_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    coroutines_.StopAll(b);
    if (b->enabledState_) {
      b->enabledState_ = false;
      RemoveFromUpdateList(*b);
      b->OnDisable();
    }
    RemoveFromUpdateList(*b);
    if (b->awoken_) b->OnDestroy();
  }
}

void World::DestroyTreeCallbacks(GameObject& go) {
  // Children get their callbacks before the object's own components do, the reverse of the order
  // in which RefreshLifecycle wakes them.
  go.destroyed_ = true;
  std::vector<Ref<GameObject>> children;
  for (auto& child : go.children()) children.emplace_back(child.get());
  for (auto& child : children) {
    if (child && !child->destroyed_) DestroyTreeCallbacks(*child);
  }
  std::vector<Ref<Component>> components;
  for (auto& c : go.components()) components.emplace_back(c.get());
  for (auto& c : components) {
    if (c) DestroyComponentCallbacks(*c);
  }
}

void World::InvalidateTree(GameObject& go) {
  // Runs after the callbacks of the whole tree, so that until then the handles of its objects and
  // components stay valid for OnDisable and OnDestroy.
  for (auto& child : go.children()) InvalidateTree(*child);
  for (auto& c : go.components()) c->ReleaseHandle();
  go.ReleaseHandle();
}

std::unique_ptr<GameObject> World::Detach(GameObject& go) {
  auto take = [&go](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &go) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        return owned;
      }
    }
    return nullptr;
  };
  // A child is owned by its parent's list and only a root by the scene's, so the parent is asked
  // first.
  if (go.parent_) return take(go.parent_->children_);
  if (go.scene_) return take(go.scene_->roots_);
  return nullptr;
}

void World::DestroyNow(Object* object) {
  if (!object || !registry_.IsAlive(object->handle())) return;
  ++treeVersion_;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyed_) return;
    // Told while the object is still in place with its children and components.
    TellTreeListeners(*go);
    DestroyTreeCallbacks(*go);
    // A callback may have destroyed an ancestor. That call skipped this object as already marked,
    // but released its handle and buried it along with the rest, so nothing is left to do.
    if (!registry_.IsAlive(go->handle())) return;
    InvalidateTree(*go);
    ++componentChanges_;  // its components go with it
    if (auto owned = Detach(*go)) Bury(std::move(owned));
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyed_) return;
    GameObject* owner = c->gameObject();
    if (owner && c == owner->transform()) {
      Debug::LogError("Destroying the transform of '" + owner->name() + "' is not allowed; destroy the game object instead");
      return;
    }
    if (owner) TellTreeListeners(*owner);
    DestroyComponentCallbacks(*c);
    c->ReleaseHandle();
    if (owner) {
      auto& list = owner->components_;
      // Searched only now, since the callbacks may have changed the owner's list.
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
          if (auto* b = dynamic_cast<Behaviour*>(c); b && b->listensForVisibility_) --owner->visibilityListeners_;
          Bury(std::move(*it));
          list.erase(it);
          ++owner->componentsVersion_;
          ++componentChanges_;
          break;
        }
      }
    }
    return;
  }
  // Scenes and data assets are not destroyed this way; they belong to their managers.
  Debug::LogWarning("Destroy: '" + object->name() + "' is neither a game object nor a component");
}

void World::Bury(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  object->RefreshActiveInHierarchy();
  if (Transform* t = object->transform()) t->MarkSubtree();
  std::function<void(GameObject&)> forget = [&forget](GameObject& go) {
    // Without a scene, RefreshLifecycle and RefreshBehaviour return at once, so nothing in a
    // buried tree wakes or gets enabled again.
    go.scene_ = nullptr;
    for (auto& child : go.children_) forget(*child);
  };
  forget(*object);
  buriedObjects_.push_back(std::move(object));
}

// A component may be destroyed from inside one of its own callbacks; keeping it until
// ProcessDestroys ends lets that call return into memory that still exists.
void World::Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

}  // namespace engine
