#pragma once
#include <span>
#include <vector>

#include "engine/physics/raycast_hit.h"
#include "game/base/game_namespace.h"
#include "game/shared/path_records.h"

namespace game {

class WayDetector;

// What everything that follows points shares: the player's vehicle, the traffic cars and the
// walkers.

// The point lies ahead of `body`: the unit direction to it (3D; none when closer than 0.00001)
// has a positive dot product with the body's forward. The body's own position never does.
bool IsPointAhead(const Transform& body, Vector3 pos);

// Work storage of the point filters below. A follower keeps one, so once its vectors have grown
// a lane change allocates nothing.
struct PointsAheadScratch {
  std::vector<Vector3> world;
  std::vector<float> distances;
};

// The largest lane of a map: the most points in one lane path, and the most straight and turn
// paths one lane entry has.
struct LaneExtent {
  size_t points = 0;
  size_t straights = 0;
  size_t turns = 0;
};
LaneExtent LargestLane(std::span<const Ref<WayDetector>> lanes);

// The entries of a follower's path work lists (a junction lane's straight and turn paths): one
// that leaves a list is kept, with its storage, for the next one added to any of them, so once
// they have grown a lane change allocates nothing.
class PathInfoSpares {
 public:
  // A new entry at the end of `list`, with an empty path.
  MovePathInfo& Add(std::vector<MovePathInfo>& list);
  void Remove(std::vector<MovePathInfo>& list, size_t index);
  void Clear(std::vector<MovePathInfo>& list);
  // Room for lanes up to `most` in the two work lists, their entries and the spares, so that
  // the first drive down the longest lane allocates nothing either.
  void Reserve(const LaneExtent& most, std::vector<MovePathInfo>& straights, std::vector<MovePathInfo>& turns);

 private:
  std::vector<MovePathInfo> spares_;
};

// The points of `path` that lie ahead of `body`, in their order, then sorted nearest first by an
// exchange sort that never swaps equal distances. `out` is replaced.
void KeepPointsAhead(const Transform& body, std::span<const Vector3> path, std::vector<Vector3>& out,
                     PointsAheadScratch& scratch);

// The same for a lane entry's list of points in `lane`'s local space: they are taken to world
// space first.
void KeepLanePointsAhead(const Transform& body, const Transform& lane, std::span<const Vector3> local,
                         std::vector<Vector3>& out, PointsAheadScratch& scratch);

// What the last turn of a follower worked out, by the values it was worked out from. A follower
// keeps one: driving straight at a point ahead, step after step repeats the same heading and the
// same turn bit for bit, and the memo then skips the trigonometry.
struct HeadingTurnMemo {
  bool filled = false;
  Vector3 direction;      // the horizontal unit direction to the target...
  float heading = 0;      // ...its heading in degrees...
  Quaternion toward;      // ...and the rotation to that heading
  Quaternion from;        // the world rotation a turn started from
  float maxDegrees = 0;
  Quaternion turned;      // the turn from `from` toward `toward` by at most maxDegrees
};

// Turns `body` toward the heading of the horizontal direction to `target` (a rotation about the
// vertical by the signed angle from the world forward to it; none when the target is at the
// body's position, which reads as heading 0), with no tilt, by at most `maxDegrees` along the
// shortest arc. `memo` is the follower's own (any body may use it: it is keyed by values).
void TurnTowardHeading(Transform& body, Vector3 target, float maxDegrees, HeadingTurnMemo& memo);

// The next-lane test of the road probes: a lane that is neither `current` nor `passed` and lies
// on neither's road piece.
bool IsNextLane(const WayDetector* lane, const WayDetector* current, const WayDetector* passed);

// The forward road probe: a ray `length` long from `probe` along its forward against `roadMask`;
// walking its hits in the order the query returns them (each drawn as a yellow debug ray), the
// lane on the first hit's object that IsNextLane accepts, or none. `hits` is reused, so a probe
// allocates nothing.
WayDetector* ProbeNextLane(const Transform& probe, float length, LayerMask roadMask, const WayDetector* current,
                           const WayDetector* passed, std::vector<RaycastHit>& hits);

}  // namespace game
