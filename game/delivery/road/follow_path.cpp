/*
 * Turns a lane's stored points into the ordered list a follower drives along, steers a body toward
 * a point and finds the next lane by ray. The functions keep no state between calls: memo, scratch
 * vectors and hit list come from the caller, and their earlier content is overwritten or reused.
 * PathInfoSpares is the exception, moving path entries between a follower's work lists and its own
 * pool so that their point storage survives.
 */
#include "game/delivery/road/follow_path.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/delivery/road/road_path.h"
#include "game/delivery/road/way_detector.h"

namespace game {

bool IsPointAhead(const Transform& body, Vector3 pos) {
  const Vector3 d = (pos - body.position()).normalized();  // zero when closer than 1e-5
  // For a body at the origin facing +z, (3, 0, 4) gives 0.8 and passes, while (3, 0, 0), exactly
  // to the side, gives 0 and is refused.
  return Vector3::Dot(d, body.forward()) > 0;
}

void KeepPointsAhead(const Transform& body, std::span<const Vector3> path, std::vector<Vector3>& out,
                     PointsAheadScratch& scratch) {
  const Vector3 from = body.position();
  std::vector<float>& distance = scratch.distances;
  // `path` must not view `out`, which is emptied before the first point is read.
  out.clear();
  distance.clear();
  for (const Vector3& p : path) {
    if (!IsPointAhead(body, p)) continue;
    out.push_back(p);
    distance.push_back(Vector3::Distance(p, from));
  }
  // Points and distances are swapped together so that index i means the same point in both.
  // Distances 5, 3, 4 become 3, 5, 4 and then 3, 4, 5. Equal distances can still change places
  // around a nearer point: 5a, 5b, 3 ends as 3, 5b, 5a, so a stable sort would give another order.
  for (size_t i = 0; i < out.size(); ++i) {
    for (size_t j = i + 1; j < out.size(); ++j) {
      if (distance[i] > distance[j]) {
        std::swap(out[i], out[j]);
        std::swap(distance[i], distance[j]);
      }
    }
  }
}

void KeepLanePointsAhead(const Transform& body, const Transform& lane, std::span<const Vector3> local,
                         std::vector<Vector3>& out, PointsAheadScratch& scratch) {
  scratch.world.clear();
  for (const Vector3& p : local) scratch.world.push_back(lane.TransformPoint(p));
  // scratch.world may be the input here because KeepPointsAhead writes only to scratch.distances.
  KeepPointsAhead(body, scratch.world, out, scratch);
}

// Each stage is worked out again only when a value it is worked out from has other bits than
// last time, so the rotation written is the one the full sequence gives.
void TurnTowardHeading(Transform& body, Vector3 target, float maxDegrees, HeadingTurnMemo& memo) {
  Vector3 direction = target - body.position();
  // Height goes before the normalizing, so a target up a slope gives the same heading as one on
  // the level.
  direction.y = 0;
  direction = direction.normalized();  // zero when closer than 1e-5
  bool same = memo.filled && IdenticalBits(direction, memo.direction);
  if (!same) {
    // x comes first, so the angle is measured from +z toward +x: (0, 0, 1) gives 0, (1, 0, 0)
    // gives 90 and the zero vector gives 0.
    const float heading = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
    memo.direction = direction;
    // A direction that differs in its last bits can still round to the same heading, and then the
    // stored `toward` holds.
    same = memo.filled && IdenticalBits(heading, memo.heading);
    if (!same) {
      memo.heading = heading;
      memo.toward = Quaternion::Euler(0, heading, 0);
    }
  }
  const Quaternion from = body.rotation();
  // `same` covers `toward`, the third input of the turn. With a limit of 5 degrees, a body at 0
  // turning to 90 goes to 5, so the next call sees another `from` and computes again; once it has
  // arrived, the stored result is reused.
  if (!same || !IdenticalBits(from, memo.from) || !IdenticalBits(maxDegrees, memo.maxDegrees)) {
    memo.from = from;
    memo.maxDegrees = maxDegrees;
    memo.turned = Quaternion::RotateTowards(from, memo.toward, maxDegrees);
  }
  // A write of the same bits is cheap: the transform keeps its world values (and flags the change).
  body.SetRotation(memo.turned);
  // Set last: the tests above must still see false on the first call, when the memo's values are
  // only defaults.
  memo.filled = true;
}

bool IsNextLane(const WayDetector* lane, const WayDetector* current, const WayDetector* passed) {
  if (!lane || lane == current || lane == passed) return false;
  const RoadPath* road = lane->roadPath.get();
  // Two lanes that name no road piece compare equal here, so neither is accepted as the next lane
  // of the other.
  if (current && road == current->roadPath.get()) return false;
  return !(passed && road == passed->roadPath.get());
}

WayDetector* ProbeNextLane(const Transform& probe, float length, LayerMask roadMask, const WayDetector* current,
                           const WayDetector* passed, std::vector<RaycastHit>& hits) {
  const Vector3 origin = probe.position();
  const Vector3 forward = probe.forward();
  Physics::RaycastNonAlloc(origin, forward, hits, length, roadMask);
  for (const RaycastHit& hit : hits) {
    Debug::DrawRay(origin, forward * hit.distance, Color::yellow());
    const Collider* collider = hit.collider();
    // A hit without a collider or lane gives null, which IsNextLane refuses, so the walk goes on
    // to the next hit.
    WayDetector* lane = collider ? collider->GetComponent<WayDetector>() : nullptr;
    if (IsNextLane(lane, current, passed)) return lane;
  }
  return nullptr;
}

MovePathInfo& PathInfoSpares::Add(std::vector<MovePathInfo>& list) {
  if (spares_.empty()) return list.emplace_back();
  // The returned reference lasts only until `list` grows or loses an entry at or before it.
  MovePathInfo& info = list.emplace_back(std::move(spares_.back()));
  spares_.pop_back();
  // The reused entry still holds its former points; clear drops them but keeps the capacity.
  info.movePath.clear();
  return info;
}

void PathInfoSpares::Remove(std::vector<MovePathInfo>& list, size_t index) {
  // The entry is moved out before the erase, which destroys its slot. Later entries shift down by
  // one, so a loop that removes by index must look at the same index again. `index` must be below
  // the list's size.
  spares_.push_back(std::move(list[index]));
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void PathInfoSpares::Reserve(const LaneExtent& most, std::vector<MovePathInfo>& straights,
                             std::vector<MovePathInfo>& turns) {
  straights.reserve(most.straights);
  turns.reserve(most.turns);
  // Entries in use count too, so a repeated call adds only what is short. For 1 straight and 2
  // turns, an empty follower gets 3 spares; one that already holds 5 entries gets none.
  const size_t held = straights.size() + turns.size() + spares_.size();
  const size_t total = std::max(held, most.straights + most.turns);
  spares_.reserve(total);  // every entry lands here when both lists are cleared
  while (straights.size() + turns.size() + spares_.size() < total) spares_.emplace_back();
  // Entries wander between the lists and the pool, so each one needs room for the longest path,
  // wherever it is now.
  for (std::vector<MovePathInfo>* list : {&straights, &turns, &spares_}) {
    for (MovePathInfo& info : *list) info.movePath.reserve(most.points);
  }
}

LaneExtent LargestLane(std::span<const Ref<WayDetector>> lanes) {
  // The maxima are independent and can come from different lanes: one with a single 31-point
  // straight and one with two 5-point turns give 31 points, 1 straight at least and 2 turns.
  LaneExtent most;
  for (const Ref<WayDetector>& lane : lanes) {
    if (!lane) continue;
    most.straights = std::max(most.straights, lane->straightLocalInfos.size());
    most.turns = std::max(most.turns, lane->turnLocalInfos.size());
    for (const auto* infos : {&lane->straightLocalInfos, &lane->turnLocalInfos}) {
      for (const MovePathInfo& info : *infos) most.points = std::max(most.points, info.movePath.size());
    }
  }
  return most;
}

void PathInfoSpares::Clear(std::vector<MovePathInfo>& list) {
  // Only moved-from entries are left for clear to destroy; their point storage is already in the
  // pool.
  for (MovePathInfo& info : list) spares_.push_back(std::move(info));
  list.clear();
}

}  // namespace game
