#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/layers.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/query_index.h"
#include "engine/physics/detail/receiver_cache.h"
#include "engine/physics/detail/shape_factory.h"
#include "engine/physics/physics_world.h"

namespace engine {
class Behaviour;
class CharacterJoint;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodyProxy;
struct ColliderProxy;

// The user pointer of every collision object we give Bullet: what it stands for.
struct ObjectTag {
  uint32_t layers = 0;              // layers of its colliders; an object with none pairs with nothing
  uint32_t collidesWith = 0;        // layers any of them collides with
  BodyProxy* body = nullptr;        // its rigid body; none for a static collider
  ColliderProxy* single = nullptr;  // its collider, when it holds just one
};

// A registered collider. Solid colliders of a rigid body are children of the body's compound;
// every other collider (static ones, triggers, triangle meshes on a body) has an object of its own.
class PhysicsScene;

struct ColliderProxy {
  PhysicsScene* scene = nullptr;
  Collider* collider = nullptr;
  GameObject* go = nullptr;  // the collider's object, for its whole life
  uint64_t serial = 0;
  size_t slot = 0;  // index in the scene's list, and in its watches
  BodyProxy* body = nullptr;
  std::vector<const GameObject*> chain;  // its object and the ancestors, to notice re-parenting
  bool attached = false;                 // the chain and the body were worked out once
  std::shared_ptr<BuiltShape> shape;     // none while degenerate; shared with the compounds holding it
  ShapeDesc desc;                        // what the shape was built from, with `scale`
  int childIndex = -1;
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  // In Bullet's world but inert (no layers, no pairs, not simulated): the collider is switched
  // off and its object waits there to be used again.
  bool parked = false;
  ObjectTag tag;
  int layer = 0;
  bool trigger = false;
  Vector3 scale;
  btTransform relative = btTransform::getIdentity();  // pose in the body's compound
  Vector3 seenPosition;                               // the object's pose when last read, to skip unmoved colliders
  Quaternion seenRotation;
  // The transform's worldVersion() at that read; for a child of a body's compound, when its
  // pose in the compound was worked out.
  uint64_t seenVersion = ~uint64_t{0};
  bool dirty = true;            // to build again
  bool built = false;           // built at least once
  bool suspended = false;       // its pose is not finite: out of the simulation meanwhile
  bool warned = false;          // about its pose
  bool warnedMesh = false;      // about a triangle mesh on a dynamic body
  // A static object that moved lately: its box is refreshed each step until it rests again.
  bool restless = false;
  uint64_t movedAt = 0;  // the step it last moved in
  ReceiverCache receivers;      // behaviours of its object
  ReceiverCache bodyReceivers;  // and of its body's object
};

struct BodyProxy {
  PhysicsScene* scene = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* go = nullptr;
  uint64_t serial = 0;
  size_t slot = 0;  // index among the kept bodies while switched off
  const Transform* watched = nullptr;
  uint64_t checkedVersion = ~uint64_t{0};  // worldVersion() when the chain was compared
  bool attached = false;                   // its chain was worked out once
  uint64_t poseVersion = ~uint64_t{0};     // worldVersion() when the pose was last read or written
  std::vector<const GameObject*> chain;
  std::vector<std::shared_ptr<const BuiltShape>> held;  // the compound's child shapes, kept alive
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> children;  // by child index
  ObjectTag tag;
  bool inWorld = false;
  bool parked = false;  // in Bullet's world but inert, as a parked collider
  bool fresh = true;    // its pose and velocity are still to be taken from the component
  bool kinematic = false;
  bool compoundDirty = true;
  bool settingsDirty = true;
  bool suspended = false;
  bool warned = false;
  bool moved = false;                                // MovePosition / MoveRotation applied this step
  btTransform written = btTransform::getIdentity();  // the transform's pose after the last write
  // The object's pose as a collider on it last worked it out, from `sharedFrom` at its
  // worldVersion() `sharedVersion`: while both still hold, the body takes it instead of working
  // it out again.
  btTransform sharedPose = btTransform::getIdentity();
  const Transform* sharedFrom = nullptr;
  uint64_t sharedVersion = ~uint64_t{0};
  bool hasWritten = false;
  btVector3 contactVelocity{0, 0, 0};
  float dampingFor[3] = {-1, -1, -1};  // drag, angular drag and step the damping was set for
};

struct JointProxy {
  PhysicsScene* scene = nullptr;
  CharacterJoint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyProxy* own = nullptr;
  BodyProxy* other = nullptr;
  bool dirty = true;
};

// The Bullet side of a PhysicsWorld: the dynamics world, the proxies of the components, the
// layer matrix and the contact pairs.
// One collider met by a query: where along it and with which surface normal.
struct QueryRecord {
  ColliderProxy* proxy;
  float fraction;
  btVector3 normal;
  btVector3 point;
};

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;

  // Components come and go with OnEnable / OnDisable (and their destructor when a World dies). A
  // switched-off collider or body keeps its Bullet object and shape out of the simulation, and
  // takes them up again, with its current pose, layer and shape, when switched on.
  void Add(Collider& c);
  void Remove(Collider& c);
  // A destroyed component: its proxy, kept or not, and its Bullet objects go.
  void Discard(Collider& c);
  void Changed(Collider& c);
  void Add(Rigidbody& r);
  void Remove(Rigidbody& r);
  void Discard(Rigidbody& r);
  void Changed(Rigidbody& r);
  void Add(CharacterJoint& j);
  void Remove(CharacterJoint& j);
  void Changed(CharacterJoint& j);
  // The Bullet body of a registered rigid body, once built.
  static btRigidBody* BulletBody(const Rigidbody& r);

  void Step(float dt);
  void Deliver();
  void SyncTransforms();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
               QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                     QueryTriggerInteraction triggers);
  // Fills `hits` (cleared first, capacity kept), nearest first.
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                  QueryTriggerInteraction triggers);

  bool ShouldPair(const ObjectTag& a, const ObjectTag& b) const;
  static ColliderProxy* ColliderAt(const btCollisionObject* object, int childIndex);

 private:
  std::vector<QueryRecord> rayScratch_;  // reused by ray queries so that they allocate nothing
  bool genericRayTests_ = false;          // see UseGenericRayTests
  friend void UseGenericRayTests(PhysicsWorld& world, bool generic);
  struct PairFilter : btOverlapFilterCallback {
    const PhysicsScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  // Bullet's narrowphase for each pair the broadphase holds. A trigger box against a box is only
  // tested for overlap and noted in triggerOverlaps_: no algorithm, manifold or contact points.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  std::vector<std::pair<ColliderProxy*, ColliderProxy*>> triggerOverlaps_;

  // Structure: which collider belongs to which body, shapes, compounds, settings, joints.
  void DetectChanges();
  void SyncStructure();
  void Reattach();
  void Attach(ColliderProxy& p);
  void AttachBelow(const GameObject& go);
  void Rebuild(ColliderProxy& p);
  void Leave(ColliderProxy& p);
  void DropFromBullet(ColliderProxy& p);
  // Switched-off components keep their Bullet objects (parked) for when they come back.
  void Park(ColliderProxy& p);
  void Park(BodyProxy& b);
  void Rejoin(btCollisionObject& object);
  void Detach(BodyProxy& b);
  std::unique_ptr<ColliderProxy> TakeKept(ColliderProxy* p);
  std::unique_ptr<BodyProxy> TakeKept(BodyProxy* b);
  bool SameCompound(const BodyProxy& b) const;
  void InitBody(BodyProxy& b);
  void DropCompound(BodyProxy& b);
  void RebuildCompound(BodyProxy& b);
  void ApplySettings(BodyProxy& b);
  void AddBody(BodyProxy& b);
  void RemoveBody(BodyProxy& b);
  void RebuildJoint(JointProxy& j);
  void TearDown(JointProxy& j);
  void TearDownJointsOf(const BodyProxy& b);
  void Retag(ObjectTag& tag, uint32_t layers) const;
  btTransform RelativePose(const BodyProxy& b, const ColliderProxy& p) const;

  // Per step.
  void SyncPoses(float dt, bool stepping);
  void SyncCollider(ColliderProxy& p);
  void SyncBody(BodyProxy& b, float dt, bool stepping);
  void Suspend(ColliderProxy& p);
  void Suspend(BodyProxy& b);
  void WriteBack();
  void GatherContacts();
  bool Qualifies(const ColliderProxy& a, const ColliderProxy& b, bool trigger) const;
  void WarnBadPose(bool& warned, const GameObject* go);

  // Queries.
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  bool PrepareSweep(Vector3 origin, Vector3 direction, float maxDistance, btVector3& from, btVector3& to,
                    float& length) const;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<QueryBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btEmptyShape> emptyShape_;  // a body with no solid collider
  PairFilter filter_;

  // In registration order. A removed collider leaves an empty slot, so that removal costs the
  // same however many there are; the slots are closed up before a step once half are empty.
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  // By slot: the transform each collider's change detection watches (a replaced transform counts
  // as moved) and its worldVersion() when chain and scale were compared, kept apart from the
  // proxies so that the walk over unmoved colliders reads this list alone. An empty slot or a new
  // collider has none and gets the full look.
  struct Watch {
    const Transform* transform = nullptr;
    uint64_t version = ~uint64_t{0};
  };
  std::vector<Watch> watches_;
  size_t holes_ = 0;
  void CloseHoles();
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<BodyProxy*> bodiesByDepth_;  // parents before children, for writing poses back
  std::vector<std::unique_ptr<JointProxy>> joints_;
  bool structureDirty_ = true;  // which collider belongs to which body is to be worked out again
  // For every collider (a chain changed), or only for those added or left without a body since
  // the last pass (their slots) and those below a new body, so that adding a collider or a body
  // does not walk all the others.
  bool reattachAll_ = true;
  std::vector<size_t> attaching_;
  std::vector<BodyProxy*> bodiesAdded_;  // since the last pass
  std::unordered_map<const GameObject*, BodyProxy*> bodyByObject_;
  // Entries taken out of bodyByObject_, put back in for the next bodies instead of new ones.
  std::vector<std::unordered_map<const GameObject*, BodyProxy*>::node_type> spareBodyEntries_;
  // Records of removed colliders, handed to the next ones with their lists' storage, so that a
  // pooled object switched off and on again does not allocate them anew.
  std::vector<std::unique_ptr<ColliderProxy>> spareColliders_;
  // Proxies of switched-off colliders and bodies, with their Bullet objects; `slot` indexes these.
  std::vector<std::unique_ptr<ColliderProxy>> keptColliders_;
  std::vector<std::unique_ptr<BodyProxy>> keptBodies_;
  // A compound's children as found by RebuildCompound, and the depth order's sort keys: reused.
  std::vector<std::pair<ColliderProxy*, btTransform>> compoundScratch_;
  std::vector<std::pair<size_t, size_t>> depthKeys_;
  std::vector<BodyProxy*> depthScratch_;
  void SortByDepth();
  std::unique_ptr<ColliderProxy> NewColliderProxy();
  void MapBody(const GameObject* go, BodyProxy* body);
  void UnmapBody(std::unordered_map<const GameObject*, BodyProxy*>::iterator it);
  bool anyDirty_ = true;  // some proxy or joint waits to be built again
  // What the change detection saw of the World: while neither moved on, a collider's watched
  // transform is still its object's and its layer is as it was.
  uint64_t componentEpoch_ = ~uint64_t{0};
  uint64_t layerEpoch_ = ~uint64_t{0};
  bool fullSync_ = true;                       // this pass looked at every collider
  std::vector<ColliderProxy*> movedColliders_;  // their transform moved since the last pass
  bool anySuspended_ = false;                  // a collider waits for a finite pose
  // Static objects that moved in the last kRestlessSteps steps. Bullet moves an object whose box
  // is not refreshed for a step from its moving set to its resting one, and back when it moves
  // again: for one that moves every few steps that costs more than a refresh of its unchanged box
  // each step, and allocates. The serial tells a proxy reused for another collider.
  struct Restless {
    ColliderProxy* proxy;
    uint64_t serial;
  };
  static constexpr uint64_t kRestlessSteps = 60;
  std::vector<Restless> restless_;
  uint64_t steps_ = 0;
  void Stir(ColliderProxy& p);
  void KeepRestlessMoving();

  std::array<uint32_t, 32> collides_;  // layer matrix rows
  Vector3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = true;
  static size_t Hears(const Collider& self, const Rigidbody* body, uint64_t epoch, Behaviour** first,
                      std::vector<Ref<Behaviour>>* out);
  ContactTracker contacts_{&Hears};
};

}  // namespace engine::detail
