#include "engine/physics/detail/physics_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_allocator.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/scene_helpers.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

constexpr float kFriction = 0.6f;
constexpr float kMaxJointAngle = 177.0f;

bool Usable(const BodyProxy* b) { return b && b->body && !b->suspended; }

// Takes the proxy out of the list its `slot` indexes; the last one fills the gap.
template <class Proxy>
std::unique_ptr<Proxy> TakeSlot(std::vector<std::unique_ptr<Proxy>>& list, Proxy* p) {
  const size_t slot = p->slot;
  std::unique_ptr<Proxy> taken = std::move(list[slot]);
  if (slot + 1 != list.size()) {
    list[slot] = std::move(list.back());
    list[slot]->slot = slot;
  }
  list.pop_back();
  return taken;
}

Vector3 Perpendicular(Vector3 v) {
  Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(v, other).normalized();
}

}  // namespace

// ---------------------------------------------------------------- set-up

bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* ta = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  auto* tb = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  return ta && tb && scene->ShouldPair(*ta, *tb);
}

PhysicsScene::PhysicsScene() {
  (void)UseBulletAllocator();
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<QueryBroadphase>();
  // A moved box is filed again, and walked against both trees, each time it leaves the volume
  // Bullet keeps for it. With prediction 2 that volume reaches a whole box size further on each
  // axis, on the side the box last moved to, so a steadily moving object is filed again only
  // after it moved about its own size, not each step. The fatter volumes make more broadphase
  // pairs; each costs only the narrow test until the boxes touch.
  broadphase_->setVelocityPrediction(2);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get());
  dynamics_->setGravity(ToBt(gravity_));
  // Static colliders sleep; their boxes are refreshed when they move.
  dynamics_->setForceUpdateAllAabbs(false);
  filter_.scene = this;
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  dispatcher_->setNearCallback(&PhysicsScene::NearCallback);
  emptyShape_ = std::make_unique<btEmptyShape>();
  collides_.fill(0xFFFFFFFFu);
  constexpr size_t kTriggerOverlaps = 256;  // more than a step meets, so that none allocates
  triggerOverlaps_.reserve(kTriggerOverlaps);
  // Room for the bodies a level's pool hands out and for a ray's hits.
  spareBodyEntries_.reserve(64);
  rayScratch_.reserve(64);
}

PhysicsScene::~PhysicsScene() {
  for (auto& j : joints_) {
    TearDown(*j);
    j->joint->proxy_ = nullptr;
  }
  for (auto& p : colliders_) {
    if (!p) continue;
    DropFromBullet(*p);
    p->collider->proxy_ = nullptr;
  }
  for (auto& p : keptColliders_) {
    DropFromBullet(*p);
    p->collider->kept_ = nullptr;
  }
  for (auto& b : bodies_) {
    RemoveBody(*b);
    b->rigidbody->proxy_ = nullptr;
  }
  for (auto& b : keptBodies_) {
    RemoveBody(*b);
    b->rigidbody->kept_ = nullptr;
  }
}

// ---------------------------------------------------------------- registration

void PhysicsScene::Add(Collider& c) {
  if (c.proxy_) return;
  if (c.kept_ && c.kept_->scene != this) c.kept_->scene->Discard(c);
  std::unique_ptr<ColliderProxy> p;
  if (c.kept_) {
    // Back from being switched off: the shape and the Bullet object are used again once the
    // structure pass has checked them against the collider's current shape, layer and pose.
    p = TakeKept(c.kept_);
    c.kept_ = nullptr;
    p->attached = false;
    p->seenVersion = ~uint64_t{0};
    p->dirty = true;
    p->built = false;
    p->suspended = false;
    p->warned = false;
    p->warnedMesh = false;
    anyDirty_ = true;
  } else {
    p = NewColliderProxy();
    p->scene = this;
    p->collider = &c;
    p->go = c.gameObject();
    p->serial = c.handle().serial;
  }
  CloseHoles();
  p->slot = colliders_.size();
  c.proxy_ = p.get();
  attaching_.push_back(p->slot);
  colliders_.push_back(std::move(p));
  watches_.emplace_back();
  structureDirty_ = true;
}

void PhysicsScene::Remove(Collider& c) {
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  contacts_.Forget(p->serial);
  Park(*p);
  c.proxy_ = nullptr;
  c.kept_ = p;
  watches_[p->slot] = {};
  keptColliders_.push_back(std::move(colliders_[p->slot]));
  p->slot = keptColliders_.size() - 1;
  ++holes_;
}

void PhysicsScene::Discard(Collider& c) {
  if (ColliderProxy* p = c.proxy_) {
    contacts_.Forget(p->serial);
    DropFromBullet(*p);
    c.proxy_ = nullptr;
    watches_[p->slot] = {};
    spareColliders_.push_back(std::move(colliders_[p->slot]));
    ++holes_;
  }
  if (ColliderProxy* p = c.kept_) {
    DropFromBullet(*p);
    c.kept_ = nullptr;
    spareColliders_.push_back(TakeKept(p));
  }
}

std::unique_ptr<ColliderProxy> PhysicsScene::TakeKept(ColliderProxy* p) { return TakeSlot(keptColliders_, p); }

std::unique_ptr<BodyProxy> PhysicsScene::TakeKept(BodyProxy* b) { return TakeSlot(keptBodies_, b); }

// Out of pairs and queries (no layers), but still in Bullet's world, so that coming back
// allocates nothing: leaving and entering the broadphase would. Its box stays as it was, so it
// rests where the broadphase has it; switched off in Bullet, the step does not refresh that box
// (the rebuild on coming back switches it on again).
void PhysicsScene::Park(ColliderProxy& p) {
  if (p.childIndex >= 0 && p.body) DropCompound(*p.body);
  p.childIndex = -1;
  p.body = nullptr;
  p.tag = ObjectTag{};
  p.tag.single = &p;
  if (p.object && p.inWorld) {
    broadphase_->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(p.object->getBroadphaseHandle(),
                                                                                  dispatcher_.get());
    p.object->forceActivationState(DISABLE_SIMULATION);
    p.parked = true;
  }
}

void PhysicsScene::Park(BodyProxy& b) {
  b.tag = ObjectTag{};
  for (ColliderProxy* p : b.children) p->childIndex = -1;
  b.children.clear();
  if (b.body && b.inWorld) {
    broadphase_->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(b.body->getBroadphaseHandle(),
                                                                                  dispatcher_.get());
    // A dynamic body would go on falling, and a kinematic one have its box refreshed each step.
    b.body->forceActivationState(DISABLE_SIMULATION);
    b.parked = true;
  }
}

// A parked or refreshed object takes part again where it now stands: its old pairs go and the
// broadphase looks for new ones at once, as when an object is added.
void PhysicsScene::Rejoin(btCollisionObject& object) {
  btBroadphaseProxy* handle = object.getBroadphaseHandle();
  broadphase_->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(handle, dispatcher_.get());
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  broadphase_->setAabbForceUpdate(handle, lo - margin, hi + margin, dispatcher_.get());
}

std::unique_ptr<ColliderProxy> PhysicsScene::NewColliderProxy() {
  if (spareColliders_.empty()) {
    // A reused proxy keeps its caches' room; a new one gets room for a few listeners.
    constexpr size_t kListeners = 4;
    auto p = std::make_unique<ColliderProxy>();
    p->receivers.Reserve(kListeners);
    p->bodyReceivers.Reserve(kListeners);
    return p;
  }
  std::unique_ptr<ColliderProxy> p = std::move(spareColliders_.back());
  spareColliders_.pop_back();
  std::vector<const GameObject*> chain = std::move(p->chain);
  ReceiverCache receivers = std::move(p->receivers);
  ReceiverCache bodyReceivers = std::move(p->bodyReceivers);
  *p = ColliderProxy{};
  chain.clear();
  receivers.Forget();
  bodyReceivers.Forget();
  p->chain = std::move(chain);
  p->receivers = std::move(receivers);
  p->bodyReceivers = std::move(bodyReceivers);
  return p;
}

void PhysicsScene::CloseHoles() {
  // Only once half the slots are empty, so that each removal pays for its share once, or when
  // the next collider would make the list grow.
  if (holes_ == 0 || (2 * holes_ < colliders_.size() && colliders_.size() < colliders_.capacity())) return;
  size_t kept = 0;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    auto& p = colliders_[i];
    if (!p) continue;
    p->slot = kept;
    watches_[kept] = watches_[i];
    colliders_[kept++] = std::move(p);
  }
  colliders_.resize(kept);
  watches_.resize(kept);
  holes_ = 0;
  if (!attaching_.empty()) reattachAll_ = true;  // their slots moved
  attaching_.clear();
}

void PhysicsScene::Changed(Collider& c) {
  if (!c.proxy_) return;
  c.proxy_->dirty = true;
  anyDirty_ = true;
}

void PhysicsScene::Add(Rigidbody& r) {
  if (r.proxy_) return;
  if (r.kept_ && r.kept_->scene != this) r.kept_->scene->Discard(r);
  std::unique_ptr<BodyProxy> b;
  if (r.kept_) {
    // Back from being switched off: its Bullet body and compound are used again.
    b = TakeKept(r.kept_);
    r.kept_ = nullptr;
    b->watched = nullptr;
    b->checkedVersion = ~uint64_t{0};
    b->attached = false;
    b->poseVersion = ~uint64_t{0};
    b->compoundDirty = b->settingsDirty = true;
    b->suspended = b->warned = b->moved = b->hasWritten = false;
    b->contactVelocity = btVector3(0, 0, 0);
    b->dampingFor[0] = b->dampingFor[1] = b->dampingFor[2] = -1;
    b->fresh = true;
    anyDirty_ = true;
  } else {
    b = std::make_unique<BodyProxy>();
    b->scene = this;
    b->rigidbody = &r;
    b->go = r.gameObject();
    b->serial = r.handle().serial;
  }
  r.proxy_ = b.get();
  bodiesAdded_.push_back(b.get());
  bodies_.push_back(std::move(b));
  structureDirty_ = true;
}

void PhysicsScene::Remove(Rigidbody& r) {
  BodyProxy* b = r.proxy_;
  if (!b) return;
  Detach(*b);
  Park(*b);
  r.proxy_ = nullptr;
  r.kept_ = b;
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [b](const std::unique_ptr<BodyProxy>& q) { return q.get() == b; });
  b->slot = keptBodies_.size();
  keptBodies_.push_back(std::move(*it));
  bodies_.erase(it);
}

void PhysicsScene::Discard(Rigidbody& r) {
  if (BodyProxy* b = r.proxy_) {
    Detach(*b);
    RemoveBody(*b);
    r.proxy_ = nullptr;
    std::erase_if(bodies_, [b](const std::unique_ptr<BodyProxy>& q) { return q.get() == b; });
  }
  if (BodyProxy* b = r.kept_) {
    RemoveBody(*b);
    r.kept_ = nullptr;
    TakeKept(b);
  }
}

// What a body leaving the scene undoes: its joints, its colliders' membership, the lookups.
void PhysicsScene::Detach(BodyProxy& body) {
  BodyProxy* b = &body;
  Rigidbody& r = *b->rigidbody;
  TearDownJointsOf(*b);
  for (auto& p : colliders_) {
    if (!p || p->body != b) continue;
    // Its compound keeps the child shapes; an object of its own is refreshed in place.
    p->childIndex = -1;
    p->body = nullptr;
    p->tag.body = nullptr;
    p->dirty = true;
    anyDirty_ = true;
    attaching_.push_back(p->slot);  // to the next body up, if any
  }
  for (ColliderProxy* p : b->children) p->childIndex = -1;
  b->children.clear();
  if (b->body && !b->kinematic) {
    r.velocity_ = FromBt(b->body->getLinearVelocity());
    r.angularVelocity_ = FromBt(b->body->getAngularVelocity());
  }
  std::erase(bodiesByDepth_, b);
  std::erase(bodiesAdded_, b);
  // Another body on the same object, the first registered, takes its place in the lookup.
  if (auto it = bodyByObject_.find(b->go); it != bodyByObject_.end() && it->second == b) {
    UnmapBody(it);
    for (auto& other : bodies_) {
      if (other.get() != b && other->go == b->go) {
        MapBody(b->go, other.get());
        break;
      }
    }
  }
  structureDirty_ = true;
}

void PhysicsScene::Changed(Rigidbody& r) {
  if (!r.proxy_) return;
  r.proxy_->settingsDirty = true;
  anyDirty_ = true;
}

btRigidBody* PhysicsScene::BulletBody(const Rigidbody& r) { return r.proxy_ ? r.proxy_->body.get() : nullptr; }

void PhysicsScene::Add(CharacterJoint& j) {
  if (j.proxy_) return;
  auto p = std::make_unique<JointProxy>();
  p->scene = this;
  p->joint = &j;
  j.proxy_ = p.get();
  joints_.push_back(std::move(p));
  anyDirty_ = true;
}

void PhysicsScene::Remove(CharacterJoint& j) {
  JointProxy* p = j.proxy_;
  if (!p) return;
  TearDown(*p);
  j.proxy_ = nullptr;
  std::erase_if(joints_, [p](const std::unique_ptr<JointProxy>& q) { return q.get() == p; });
}

void PhysicsScene::Changed(CharacterJoint& j) {
  if (!j.proxy_) return;
  j.proxy_->dirty = true;
  anyDirty_ = true;
}

// ---------------------------------------------------------------- settings

void PhysicsScene::SetGravity(Vector3 gravity) {
  if (!IsFinite(gravity)) return;
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  for (auto& b : bodies_) b->settingsDirty = true;
  anyDirty_ = true;
}

void PhysicsScene::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogError("IgnoreLayerCollision: layers must be between 0 and 31");
    return;
  }
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (ignore) {
    collides_[ua] &= ~(1u << b);
    collides_[ub] &= ~(1u << a);
  } else {
    collides_[ua] |= 1u << b;
    collides_[ub] |= 1u << a;
  }
  // Pairs already found by the broadphase are only filtered again when the objects are re-added.
  for (auto& p : colliders_) {
    if (p) p->dirty = true;
  }
  anyDirty_ = true;
}

bool PhysicsScene::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (collides_[static_cast<size_t>(a)] & (1u << b)) == 0;
}

bool PhysicsScene::ShouldPair(const ObjectTag& a, const ObjectTag& b) const {
  if (!a.body && !b.body) return false;  // static against static never reports
  if (a.body && a.body == b.body) return false;
  return (a.collidesWith & b.layers) != 0;
}

void PhysicsScene::Retag(ObjectTag& tag, uint32_t layers) const {
  tag.layers = layers;
  broadphase_->LayersChanged();
  tag.collidesWith = 0;
  for (int i = 0; i < 32; ++i) {
    if (layers & (1u << i)) tag.collidesWith |= collides_[static_cast<size_t>(i)];
  }
}

// ---------------------------------------------------------------- structure

// A new parent or scale moves the transform's worldVersion() on, so an unmoved transform is
// only asked for its layer, and not even that while no layer changed anywhere; while no component
// changed anywhere either, the transform watched is still the object's and is asked directly. A
// switched isTrigger or shape is reported through Changed. Colliders whose pose moved are noted
// for the pose sync.
void PhysicsScene::DetectChanges() {
  const World* world = World::current();
  const uint64_t components = world ? world->componentChanges() : 0;
  const uint64_t layers = world ? world->layerChanges() : 0;
  const bool layersChanged = layers != layerEpoch_;
  fullSync_ = components != componentEpoch_ || layersChanged;
  componentEpoch_ = components;
  layerEpoch_ = layers;
  movedColliders_.clear();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    // Most colliders did not move: their watch says so without a look at the proxy.
    Watch& watch = watches_[i];
    if (!fullSync_ && watch.transform && watch.transform->worldVersion() == watch.version) continue;
    ColliderProxy* p = colliders_[i].get();
    if (!p) continue;
    const GameObject* go = p->go;
    const Transform* t = go->transform();
    if (t == watch.transform && t->worldVersion() == watch.version) {
      if (layersChanged && !p->dirty && go->layer() != p->layer) {
        p->dirty = true;
        anyDirty_ = true;
      }
      continue;
    }
    movedColliders_.push_back(p);
    if (t != watch.transform) p->seenVersion = ~uint64_t{0};
    const Vector3 scale = t->lossyScale();
    watch = {t, CurrentVersion(*t)};
    if (p->attached && !SameChain(go, p->chain)) structureDirty_ = reattachAll_ = true;
    if (p->dirty) continue;
    // The layer was compared when layers last changed anywhere.
    if ((layersChanged && go->layer() != p->layer) || !IdenticalBits(scale, p->scale)) {
      p->dirty = true;
      anyDirty_ = true;
    }
  }
  for (auto& b : bodies_) {
    if (!fullSync_ && b->watched && b->watched->worldVersion() == b->checkedVersion) continue;
    const Transform* t = b->go->transform();
    if (t == b->watched && t->worldVersion() == b->checkedVersion) continue;
    if (t != b->watched) b->poseVersion = ~uint64_t{0};
    b->watched = t;
    b->checkedVersion = CurrentVersion(*t);
    if (b->attached && !SameChain(b->go, b->chain)) structureDirty_ = reattachAll_ = true;
  }
}

void PhysicsScene::SyncStructure() {
  if (!structureDirty_ && !anyDirty_) return;
  if (structureDirty_) Reattach();
  structureDirty_ = false;
  anyDirty_ = false;
  for (auto& p : colliders_) {
    if (p && p->dirty) Rebuild(*p);
  }
  for (auto& b : bodies_) {
    if (b->compoundDirty) {
      RebuildCompound(*b);
    } else if (b->settingsDirty) {
      ApplySettings(*b);
    }
  }
  for (auto& j : joints_) {
    CharacterJoint& cj = *j->joint;
    Rigidbody* ownBody = cj.GetComponent<Rigidbody>();
    Rigidbody* otherBody = cj.connectedBody_.get();
    BodyProxy* own = ownBody ? ownBody->proxy_ : nullptr;
    BodyProxy* other = otherBody ? otherBody->proxy_ : nullptr;
    const bool buildable = Usable(own) && (!otherBody || Usable(other));
    if (j->dirty || own != j->own || other != j->other || (buildable && !j->constraint)) RebuildJoint(*j);
  }
}

// Parents before children, and in their present order among equals.
void PhysicsScene::SortByDepth() {
  depthKeys_.clear();
  for (size_t i = 0; i < bodiesByDepth_.size(); ++i) depthKeys_.emplace_back(bodiesByDepth_[i]->chain.size(), i);
  if (std::is_sorted(depthKeys_.begin(), depthKeys_.end())) return;
  std::sort(depthKeys_.begin(), depthKeys_.end());  // the index breaks ties, so no buffer is needed
  depthScratch_.assign(bodiesByDepth_.begin(), bodiesByDepth_.end());
  for (size_t i = 0; i < depthKeys_.size(); ++i) bodiesByDepth_[i] = depthScratch_[depthKeys_[i].second];
}

void PhysicsScene::Reattach() {
  if (reattachAll_) {
    while (!bodyByObject_.empty()) UnmapBody(bodyByObject_.begin());
    for (auto& b : bodies_) {
      Chain(b->go, b->chain);
      b->attached = true;
      MapBody(b->go, b.get());
    }
    bodiesByDepth_.clear();
    for (auto& b : bodies_) bodiesByDepth_.push_back(b.get());
    SortByDepth();
    for (auto& p : colliders_) {
      if (p) Attach(*p);
    }
  } else {
    // A new body can only take colliders at or below its object.
    for (BodyProxy* b : bodiesAdded_) {
      Chain(b->go, b->chain);
      b->attached = true;
      MapBody(b->go, b);
      bodiesByDepth_.push_back(b);
    }
    if (!bodiesAdded_.empty()) SortByDepth();
    for (BodyProxy* b : bodiesAdded_) AttachBelow(*b->go);
    for (size_t slot : attaching_) {
      if (ColliderProxy* p = colliders_[slot].get()) Attach(*p);
    }
  }
  reattachAll_ = false;
  attaching_.clear();
  bodiesAdded_.clear();
}

void PhysicsScene::MapBody(const GameObject* go, BodyProxy* body) {
  if (spareBodyEntries_.empty() || bodyByObject_.contains(go)) {
    bodyByObject_.emplace(go, body);
    // Room for every entry among the spares, so that unmapping them all allocates nothing.
    spareBodyEntries_.reserve(bodyByObject_.size());
    return;
  }
  auto node = std::move(spareBodyEntries_.back());
  spareBodyEntries_.pop_back();
  node.key() = go;
  node.mapped() = body;
  bodyByObject_.insert(std::move(node));
}

void PhysicsScene::UnmapBody(std::unordered_map<const GameObject*, BodyProxy*>::iterator it) {
  spareBodyEntries_.push_back(bodyByObject_.extract(it));
}

void PhysicsScene::AttachBelow(const GameObject& go) {
  for (const auto& c : go.components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (collider && collider->proxy_ && collider->proxy_->scene == this) Attach(*collider->proxy_);
  }
  for (const auto& child : go.children()) AttachBelow(*child);
}

void PhysicsScene::Attach(ColliderProxy& p) {
  Chain(p.go, p.chain);
  p.attached = true;
  BodyProxy* owner = nullptr;
  for (const GameObject* go : p.chain) {
    auto it = bodyByObject_.find(go);
    if (it != bodyByObject_.end()) {
      owner = it->second;
      break;
    }
  }
  if (owner != p.body) {
    // Its own object, if any, stays in the world: the rebuild refreshes it for the new owner.
    if (p.childIndex >= 0 && p.body) DropCompound(*p.body);
    p.childIndex = -1;
    p.body = owner;
    p.tag.body = nullptr;
    p.dirty = true;
  }
}

// Out of Bullet's world and of its body's compound; the shape and the object are kept.
void PhysicsScene::Leave(ColliderProxy& p) {
  if (p.childIndex >= 0 && p.body) DropCompound(*p.body);
  if (p.object && p.inWorld) dynamics_->removeCollisionObject(p.object.get());
  p.inWorld = false;
  p.parked = false;
  p.childIndex = -1;
}

void PhysicsScene::DropFromBullet(ColliderProxy& p) {
  Leave(p);
  p.object.reset();
  p.shape.reset();  // a compound holding it keeps it until rebuilt
}

void PhysicsScene::DropCompound(BodyProxy& b) {
  // Its children are about to change; the compound is worked out again before the next step or
  // query, and until then still holds the shapes it refers to.
  for (ColliderProxy* p : b.children) p->childIndex = -1;
  b.children.clear();
  b.compoundDirty = true;
  anyDirty_ = true;
}

void PhysicsScene::Rebuild(ColliderProxy& p) {
  Collider& c = *p.collider;
  GameObject* go = c.gameObject();
  const bool wasTrigger = p.trigger;
  ShapeDesc desc;
  c.DescribeShape(desc);
  const Vector3 scale = go->transform()->lossyScale();
  const bool sameShape = p.shape && IdenticalBits(scale, p.scale) && desc == p.desc;
  // An object that keeps its shape is refreshed where it is; any other leaves the world first.
  if (!sameShape) {
    Leave(p);
    p.shape.reset();
  } else if (p.childIndex >= 0 && p.body) {
    DropCompound(*p.body);
    p.childIndex = -1;
  }
  p.dirty = false;
  p.suspended = false;
  p.trigger = c.isTrigger();
  p.layer = go->layer();
  p.scale = scale;
  if (p.built && wasTrigger != p.trigger) contacts_.Forget(p.serial);
  p.built = true;
  if (!sameShape) {
    p.shape = BuildShape(desc, p.scale);
    p.desc = std::move(desc);
  }
  if (p.body) p.body->compoundDirty = true;
  p.tag = ObjectTag{};
  p.tag.single = &p;
  if (!p.shape || (p.body && !p.trigger && !p.shape->concave)) {
    // Degenerate and inert, or a child of the body's compound: no object of its own.
    Leave(p);
    p.object.reset();
    return;
  }
  Retag(p.tag, 1u << p.layer);
  p.tag.body = p.body;
  if (p.body && p.shape->concave && !p.trigger && !p.body->rigidbody->isKinematic() && !p.warnedMesh) {
    p.warnedMesh = true;
    Debug::LogWarning("MeshCollider on '" + go->name() +
                      "': a non-convex mesh does not move a dynamic Rigidbody; make it convex or the body kinematic");
  }
  if (!p.object) p.object = std::make_unique<btCollisionObject>();
  p.object->setCollisionShape(p.shape->shape.get());
  p.object->setUserPointer(&p.tag);
  p.object->setFriction(kFriction);
  int flags = p.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  // Colliders that belong to a body move with it every step; static ones sleep until moved.
  flags |= p.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  p.object->setCollisionFlags(flags);
  p.seenPosition = go->transform()->position();
  p.seenRotation = go->transform()->rotation();
  p.seenVersion = go->transform()->worldVersion();
  const btTransform pose = ToBt(p.seenPosition, p.seenRotation) * p.shape->offset;
  if (!IsFinite(pose)) {
    Suspend(p);
    p.parked = false;
    return;
  }
  p.object->setWorldTransform(pose);
  p.object->setInterpolationWorldTransform(pose);
  if (p.inWorld) {
    Rejoin(*p.object);
  } else {
    dynamics_->addCollisionObject(p.object.get(), 1, -1);
    p.inWorld = true;
  }
  p.parked = false;
  p.object->forceActivationState(p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

btTransform PhysicsScene::RelativePose(const BodyProxy& b, const ColliderProxy& p) const {
  const GameObject* bodyObject = b.rigidbody->gameObject();
  const GameObject* own = p.collider->gameObject();
  if (own == bodyObject) return p.shape->offset;
  return ObjectPose(*bodyObject).inverse() * ObjectPose(*own) * p.shape->offset;
}

// The children it would hold now are those it holds: same shapes, in the same order, at
// nearly the same poses.
bool PhysicsScene::SameCompound(const BodyProxy& b) const {
  if (!b.compound || b.compound->getNumChildShapes() != static_cast<int>(compoundScratch_.size())) return false;
  for (size_t i = 0; i < compoundScratch_.size(); ++i) {
    const int index = static_cast<int>(i);
    if (b.compound->getChildShape(index) != compoundScratch_[i].first->shape->shape.get()) return false;
    if (!NearlySame(b.compound->getChildTransform(index), compoundScratch_[i].second)) return false;
  }
  return true;
}

void PhysicsScene::RebuildCompound(BodyProxy& b) {
  b.compoundDirty = false;
  for (ColliderProxy* p : b.children) p->childIndex = -1;
  b.children.clear();
  compoundScratch_.clear();
  for (auto& p : colliders_) {
    if (!p || p->body != &b || !p->shape || p->trigger || p->shape->concave || p->suspended) continue;
    const btTransform relative = RelativePose(b, *p);
    p->seenVersion = CurrentVersion(*p->go->transform());
    if (!IsFinite(relative)) {
      WarnBadPose(p->warned, p->collider->gameObject());
      continue;
    }
    compoundScratch_.emplace_back(p.get(), relative);
  }
  // A body switched off and on again finds the compound it had, and keeps it.
  const bool same = SameCompound(b);
  if (!same) {
    if (b.inWorld) {
      dynamics_->removeRigidBody(b.body.get());
      b.inWorld = false;
      b.parked = false;
    }
    auto compound = std::make_unique<btCompoundShape>();
    b.held.clear();
    for (auto& [p, relative] : compoundScratch_) {
      compound->addChildShape(relative, p->shape->shape.get());
      b.held.push_back(p->shape);
    }
    if (b.body) b.body->setCollisionShape(emptyShape_.get());
    b.compound = std::move(compound);
  }
  uint32_t layers = 0;
  for (size_t i = 0; i < compoundScratch_.size(); ++i) {
    ColliderProxy* p = compoundScratch_[i].first;
    p->childIndex = static_cast<int>(i);
    p->relative = b.compound->getChildTransform(static_cast<int>(i));
    b.children.push_back(p);
    layers |= 1u << p->layer;
  }
  Retag(b.tag, layers);
  b.tag.body = &b;
  b.tag.single = nullptr;
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, emptyShape_.get());
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.tag);
  }
  if (b.fresh) InitBody(b);
  if (!same) {
    b.body->setCollisionShape(b.children.empty() ? static_cast<btCollisionShape*>(emptyShape_.get())
                                                 : b.compound.get());
  }
  ApplySettings(b);
}

// A new body, or one back from being switched off, starts where its transform is, with the
// component's velocities.
void PhysicsScene::InitBody(BodyProxy& b) {
  b.fresh = false;
  Rigidbody& r = *b.rigidbody;
  btTransform pose = ObjectPose(*r.gameObject());
  b.suspended = !IsFinite(pose);
  if (b.suspended) {
    WarnBadPose(b.warned, r.gameObject());
    pose.setIdentity();
    if (b.inWorld) {
      dynamics_->removeRigidBody(b.body.get());
      b.inWorld = false;
      b.parked = false;
    }
  }
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.written = pose;
  b.hasWritten = true;
  b.poseVersion = CurrentVersion(*r.transform());
  b.body->setLinearVelocity(ToBt(r.velocity_));
  b.body->setAngularVelocity(ToBt(r.angularVelocity_));
  b.body->clearForces();
  b.kinematic = r.isKinematic();
}

void PhysicsScene::ApplySettings(BodyProxy& b) {
  b.settingsDirty = false;
  Rigidbody& r = *b.rigidbody;
  btRigidBody& body = *b.body;
  const bool kinematic = r.isKinematic();
  // A parked body that stays in the world is set up where it is; any other change of settings
  // takes the body out and in again.
  const bool stay = b.inWorld && b.parked && !(kinematic && b.children.empty());
  if (b.inWorld && !stay) {
    dynamics_->removeRigidBody(&body);
    b.inWorld = false;
  }
  b.parked = false;
  if (kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps marks a massless body static; a kinematic one must stay movable.
    body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                           ~btCollisionObject::CF_STATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0.1f * r.mass_, 0.1f * r.mass_, 0.1f * r.mass_);  // a ball of radius 0.5
    if (b.compound && !b.children.empty()) b.compound->calculateLocalInertia(r.mass_, inertia);
    body.setMassProps(r.mass_, inertia);
    body.setCollisionFlags(body.getCollisionFlags() &
                           ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    body.updateInertiaTensor();
    if (b.kinematic) {
      // Leaving kinematic: start from the velocity the component holds, not the one Bullet
      // derived from the transform's moves.
      body.setLinearVelocity(ToBt(r.velocity_));
      body.setAngularVelocity(ToBt(r.angularVelocity_));
    }
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  if (kinematic && !b.kinematic) {
    r.velocity_ = Vector3::zero();
    r.angularVelocity_ = Vector3::zero();
  }
  b.kinematic = kinematic;
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(!kinematic && r.useGravity_ ? ToBt(gravity_) : btVector3(0, 0, 0));
  auto free = [&r](RigidbodyConstraints flag) { return HasFlag(r.constraints_, flag) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
  b.dampingFor[0] = b.dampingFor[1] = b.dampingFor[2] = -1;
  if (stay) {
    Rejoin(body);
  } else {
    AddBody(b);
  }
}

void PhysicsScene::AddBody(BodyProxy& b) {
  if (b.inWorld || b.suspended || !b.body) return;
  // Nothing would touch a kinematic body without solid colliders; joints still use it as an anchor.
  if (b.kinematic && b.children.empty()) return;
  dynamics_->addRigidBody(b.body.get(), 1, -1);
  b.inWorld = true;
}

void PhysicsScene::RemoveBody(BodyProxy& b) {
  if (b.inWorld) dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

// ---------------------------------------------------------------- joints

void PhysicsScene::TearDown(JointProxy& j) {
  if (j.constraint) dynamics_->removeConstraint(j.constraint.get());
  j.constraint.reset();
}

void PhysicsScene::TearDownJointsOf(const BodyProxy& b) {
  for (auto& j : joints_) {
    if (j->own != &b && j->other != &b) continue;
    TearDown(*j);
    j->own = j->other = nullptr;
  }
  anyDirty_ = true;
}

void PhysicsScene::RebuildJoint(JointProxy& j) {
  TearDown(j);
  j.dirty = false;
  CharacterJoint& cj = *j.joint;
  Rigidbody* ownBody = cj.GetComponent<Rigidbody>();
  Rigidbody* otherBody = cj.connectedBody_.get();
  j.own = ownBody ? ownBody->proxy_ : nullptr;
  j.other = otherBody ? otherBody->proxy_ : nullptr;
  if (!Usable(j.own) || (otherBody && !Usable(j.other))) return;
  if (j.own == j.other) return;

  // The joint frame in the body: x along the twist axis, y along swing 1's axis.
  Vector3 x = cj.axis_.normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  Vector3 y = (cj.swingAxis_ - x * Vector3::Dot(cj.swingAxis_, x)).normalized();
  if (y == Vector3::zero()) y = Perpendicular(x);
  const Vector3 z = Vector3::Cross(x, y);
  const Vector3 anchor = Vector3::Scale(cj.anchor_, ownBody->transform()->lossyScale());
  if (!IsFinite(anchor)) return;
  // Bullet's twist limit is symmetric: turn the frame to the middle of the twist range.
  const float low = std::clamp(std::min(cj.lowTwist_, cj.highTwist_), -kMaxJointAngle, kMaxJointAngle);
  const float high = std::clamp(std::max(cj.lowTwist_, cj.highTwist_), -kMaxJointAngle, kMaxJointAngle);
  const float toRad = SIMD_PI / 180.0f;
  btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  basis = basis * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), 0.5f * (low + high) * toRad));
  const btTransform frameA(basis, ToBt(anchor));
  const btTransform worldFrame = j.own->body->getWorldTransform() * frameA;
  btRigidBody& bodyB = j.other ? *j.other->body : btTypedConstraint::getFixedBody();
  const btTransform frameB = bodyB.getWorldTransform().inverse() * worldFrame;
  auto constraint = std::make_unique<btConeTwistConstraint>(*j.own->body, bodyB, frameA, frameB);
  // Swing span 1 of Bullet turns about z, span 2 about y.
  const float swing1 = std::clamp(cj.swing1_, 0.0f, kMaxJointAngle) * toRad;
  const float swing2 = std::clamp(cj.swing2_, 0.0f, kMaxJointAngle) * toRad;
  constraint->setLimit(swing2, swing1, 0.5f * (high - low) * toRad);
  dynamics_->addConstraint(constraint.get(), !cj.enableCollision_);
  j.constraint = std::move(constraint);
}

}  // namespace engine::detail
