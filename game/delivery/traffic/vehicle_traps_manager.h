#pragma once
#include <vector>

#include "game/base/static_instance.h"
#include "game/delivery/road/way_detector.h"
#include "game/delivery/traffic/vehicle_trap.h"

namespace game {

class VehicleTrapSensor;

// The traffic spawner: keeps a few traffic cars (VehicleTrap) on the roads around the player's
// vehicle, and records when the level was set up. Every spawnDelay seconds while fewer than
// spawnLimit cars are out, it draws a side of the player's vehicle (ahead 30%, left 30%, right
// 30%, behind 10%), takes the nearest suitable lane on that side and puts a car there: a pooled
// car if there is one, else a new one from a random template. A car goes back to the pool when
// it leaves every camera's view after having been seen (VehicleTrapVisibleChecker). Pooled cars
// are reused before any new car is made, so the number of car objects grows only while the pool
// is empty; and a new car is a parked copy of its template, made at set-up, where one is left.
class VehicleTrapsManager : public StaticInstance<VehicleTrapsManager> {
 public:
  std::vector<TemplateRef<VehicleTrap>> vehicleTrapPrefabs;
  std::vector<Ref<VehicleTrap>> unusedVehicles;   // disabled cars, children of this object
  std::vector<Ref<VehicleTrap>> spawnedVehicles;  // out on the roads
  // Cars made ahead and never out yet, with their template: a new car drawn from a template is
  // taken from here when there is one, and comes out exactly as a new copy would.
  struct ParkedCar {
    const Template* tmpl = nullptr;
    Ref<VehicleTrap> car;
  };
  std::vector<ParkedCar> parkedVehicles;
  bool activeSpawn = false;  // set by the level set-up
  int sideNum = 0;           // of the current spawn: 0 ahead, 1 behind, 2 left, 3 right
  int spawnLimit = 5;
  int poolSize = 0;  // cars of each template made ahead at set-up, so that spawning makes none
  float spawnDelay = 3;
  // A lane entry with a car's body nearer than this takes no new car (0: any entry takes one).
  float entryClearance = 0;
  float curSpawnDelay = 0;  // until the next spawn
  DateTime startTime;       // UTC plus 7 hours, read by the end screens' level summary
  std::vector<Ref<WayDetector>> wayList;  // work list of candidate lanes
  Ref<WayDetector> selectedWay;

  static constexpr double kStartTimeOffsetHours = 7;
  static constexpr float kAheadDistance = 28;  // side 0: lanes farther ahead than this
  static constexpr float kSideDistance = 4;    // the other sides: lanes farther than this

  // Level set-up, called by the map: the start time, every car out below this object back into
  // the pool, the pool filled up to poolSize, and spawning on with the timer at 0, so the first
  // car comes in the first frame in which a driver exists.
  void _GameplaySetup();
  // Parks disabled copies below this object until each template has poolSize: building a car is a
  // few hundred allocations, which a run's frames then never pay.
  void _FillPool();
  // The frame step. Nothing happens (and the timer stands still) unless spawning is on, a driver
  // and a map exist and fewer than spawnLimit cars are out. When the timer runs out it restarts
  // at spawnDelay and a side is drawn; with no lane on that side nothing spawns until the next
  // try, nor while a car stands within entryClearance of that lane's entry. The car is placed
  // at the lane entry's pose with the lane's id, its body on its root, and enabled; it places
  // itself on its next frame.
  void _SpawnVehicle();
  // Into the pool: the car's object is disabled and put below this one (keeping its world pose),
  // added to the pool once (a car pooled twice would be handed out twice) and taken off the road.
  void _AddVehicleToUnused(VehicleTrap* vehicles);
  // Every active car below this object into the pool.
  void _Clear();
  // A car drawn uniformly from the pool and taken out of it; none when the pool is empty.
  VehicleTrap* _GetUnusedVehicle();
  // A template drawn uniformly from vehicleTrapPrefabs; none (with one warning per set-up) when
  // there is none.
  TemplateRef<VehicleTrap> _GetVehiclePrefab();
  // The side of a draw r from 0 to 99: below 30 ahead (0), to 59 left (2), to 89 right (3), else
  // behind (1).
  static int SideOfDraw(int r);

  // The enabled sensors of the traffic cars, whose gone markers one routine of this object drops
  // after each frame's rendering.
  void AddSensor(VehicleTrapSensor* sensor);
  void RemoveSensor(const VehicleTrapSensor* sensor);
  // A sensor took in a marker: the next sweep looks at every sensor's lists.
  void MarkerTaken() { markerTaken_ = true; }

 protected:
  void OnEnable() override;
  void Update() override { _SpawnVehicle(); }

 private:
  // The candidates of the current side, in the map's order: with p a lane entry's position in the
  // player vehicle's frame and u the dot product of the unit direction from the vehicle to the
  // entry with the entry's forward, ahead: p.z > 28 and u > 0 (lanes leading away); behind:
  // p.z < -4, left: p.x < -4, right: p.x > 4, each with u < 0 (lanes leading toward the vehicle).
  // The nearest of them, or none.
  WayDetector* _GetWayDetector();
  // The candidate nearest to checkPos; an earlier one wins a tie.
  static WayDetector* _SelectClosest(Vector3 checkPos, const std::vector<Ref<WayDetector>>& wList);
  void PutOut(VehicleTrap* car, const WayDetector* lane);
  // An enabled car out on the roads has its body within entryClearance of the lane's entry.
  bool EntryTaken(const WayDetector& lane) const;
  // A parked car of `tmpl`, taken out of the parked list; none when there is none.
  VehicleTrap* TakeParked(const Template* tmpl);
  // Enables the parked cars from index `from` on, builds their physics, and disables them again.
  void BuildPhysicsOfParked(size_t from);

  Coroutine SweepSensorsEachFrame();

  bool warnedNoTemplate_ = false;
  LaneExtent lanes_;  // the map's largest lane, which every car's path lists have room for
  std::vector<Ref<VehicleTrapSensor>> sensors_;
  // What the last sweep saw: a sweep is due only after a marker was taken in (it may have come
  // in gone) or the object tree moved on (a marker's object deactivated or destroyed).
  bool markerTaken_ = true;  // set at first, so the first sweep runs
  uint64_t sweptTree_ = 0;
};

}  // namespace game
