#include "content/maps/piece_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace content::maps {

namespace {

using engine::Vector2;
using engine::Vector3;

Vector2 Inward(Side from) {
  Vector2 out = Outward(from);
  return {-out.x, -out.y};
}

// Exact headings, so that entry frames carry no rounding of their own.
float HeadingInto(Side from) {
  switch (from) {
    case Side::S: return 0;
    case Side::W: return 90;
    case Side::N: return 180;
    case Side::E: return -90;
  }
  return 0;
}

// A point of the lane entry's local space (x right, z ahead) in the tile, for an entry at
// `entry` facing `forward`.
Vector3 InTile(Vector2 entry, Vector2 forward, Vector3 local) {
  const Vector2 right{forward.y, -forward.x};
  return {entry.x + right.x * local.x + forward.x * local.z, local.y, entry.y + right.y * local.x + forward.y * local.z};
}

enum class Way { Across, Left, Right, Back };

Way WayTo(Side from, Side to) {
  const Vector2 in = Inward(from), out = Outward(to);
  const Vector2 right{in.y, -in.x};
  if (out.x == in.x && out.y == in.y) return Way::Across;
  if (out.x == right.x && out.y == right.y) return Way::Right;
  if (out.x == -right.x && out.y == -right.y) return Way::Left;
  return Way::Back;
}

std::string PieceName(const TileDesc& tile) {
  std::string kind = KindName(tile.kind);
  kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
  return kind + "_" + std::to_string(tile.at.col) + "_" + std::to_string(tile.at.row);
}

// The stem of a three-way: the side opposite its closed one.
std::optional<Side> StemOf(const TileDesc& tile) {
  if (tile.kind != PieceKind::ThreeWay || tile.open.Count() != 3) return std::nullopt;
  for (Side side : kSides) {
    if (!tile.open.Has(side)) return Opposite(side);
  }
  return std::nullopt;
}

std::vector<LaneDesc> KindLanes(const TileDesc& tile) {
  std::vector<LaneDesc> lanes;
  const std::optional<Side> stem = StemOf(tile);
  for (Side from : kSides) {
    if (!tile.open.Has(from)) continue;
    LaneDesc lane;
    lane.from = from;
    lane.field = tile.field;
    for (Side to : kSides) {
      if (to == from) continue;
      const Way way = WayTo(from, to);
      const bool open = tile.open.Has(to);
      if (tile.kind == PieceKind::Corner) {
        if (open) lane.straight = to;
      } else if (way == Way::Across) {
        if (open || (stem && from == *stem)) lane.straight = to;
      } else if (open && (tile.kind == PieceKind::Crossroads || tile.kind == PieceKind::ThreeWay)) {
        lane.turns.push_back(to);
      }
    }
    lanes.push_back(lane);
  }
  return lanes;
}

// The dead end: in by the open side to just short of the barriers, out again from there.
void PlanRoadEnd(const MapDesc& map, const TileDesc& tile, PiecePlan& plan) {
  const float h = map.tileSize / 2, w = map.roadWidth;
  Side from = Side::S;
  for (Side side : kSides) {
    if (tile.open.Has(side)) from = side;
  }
  const Vector2 in = Inward(from), out = Outward(from);
  const Vector2 edge{out.x * h, out.y * h};
  // The barriers stand at the closed edge, so a car turns back (in place, its body swinging round
  // up to 2.3 from where it stops, about 2.1 short of the barriers) well behind a vehicle waiting
  // on the lane out.
  const float barriers = 2 * h - 0.4f;
  const float reach = barriers - 0.75f;

  LanePlan inLane;
  inLane.name = std::string("Lane_") + SideLetter(from);
  inLane.where = TileWhere(tile) + ", lane from " + SideLetter(from);
  inLane.entry = edge;
  inLane.heading = HeadingInto(from);
  inLane.colliderDepth = h;
  inLane.straight = PathPlan{false, reach, 0, 0};
  plan.lanes.push_back(inLane);

  // Out again from far enough before the barriers that a vehicle starting there (2.4 long) is
  // clear of a car turning back: of its swing, and of its nose, which still points in at the
  // centre line when it sets off (within 41 degrees of the way back) and straightens as it goes.
  // Its box stays close round its entry, out of reach of the probe of a vehicle coming in, which
  // must take the lane in and meet the barriers.
  const float back = std::max(w / 4, h - w / 4 - 0.8f);
  LanePlan outLane;
  outLane.name = "Lane_Out";
  outLane.where = TileWhere(tile) + ", lane out of the road end";
  outLane.entry = {edge.x + in.x * back, edge.y + in.y * back};
  outLane.heading = HeadingInto(from) + 180;
  outLane.colliderDepth = w / 4;
  outLane.straight = PathPlan{false, back, 0, 0};
  plan.lanes.push_back(outLane);

  for (float side : {-1.0f, 1.0f}) {
    MarkerPlan barrier;
    barrier.kind = MarkerKind::Barrier;
    barrier.name = side < 0 ? "ct01_Barrier_L" : "ct01_Barrier_R";
    barrier.position = InTile(edge, in, {side * w / 4, 0.6f, barriers});
    barrier.heading = inLane.heading;
    barrier.size = {w / 2 - 0.2f, 1.2f, 0.5f};
    plan.markers.push_back(barrier);
  }
}

}  // namespace

bool ShapeFits(const TileDesc& tile) {
  const SideSet& open = tile.open;
  switch (tile.kind) {
    case PieceKind::Straight: return open.Count() == 2 && (open.Has(Side::N) == open.Has(Side::S));
    case PieceKind::Corner: return open.Count() == 2 && (open.Has(Side::N) != open.Has(Side::S));
    case PieceKind::ThreeWay: return open.Count() == 3;
    case PieceKind::Crossroads: return open.Count() == 4;
    case PieceKind::RoadEnd: return open.Count() == 1;
  }
  return false;
}

std::string ShapeNeeds(PieceKind kind) {
  switch (kind) {
    case PieceKind::Straight: return "a straight needs two opposite open sides";
    case PieceKind::Corner: return "a corner needs two neighbouring open sides";
    case PieceKind::ThreeWay: return "a threeWay needs three open sides";
    case PieceKind::Crossroads: return "crossroads need all four sides open";
    case PieceKind::RoadEnd: return "a roadEnd needs one open side";
  }
  return "";
}

PiecePlan PlanPiece(const MapDesc& map, const TileDesc& tile, Problems& problems) {
  PiecePlan plan;
  plan.name = PieceName(tile);
  if (!ShapeFits(tile)) return plan;
  if (tile.kind == PieceKind::RoadEnd) {
    PlanRoadEnd(map, tile, plan);
    return plan;
  }
  const float h = map.tileSize / 2, w = map.roadWidth;
  const std::optional<Side> stem = StemOf(tile);
  const bool given = tile.lanes.has_value();
  auto fail = [&](const LaneDesc& lane, const std::string& reason) { problems.push_back({map.file, lane.field, reason}); };

  for (const LaneDesc& lane : given ? *tile.lanes : KindLanes(tile)) {
    if (!tile.open.Has(lane.from)) {
      fail(lane, std::string("enters by the closed side ") + SideLetter(lane.from));
      continue;
    }
    LanePlan out;
    out.name = std::string("Lane_") + SideLetter(lane.from);
    out.where = TileWhere(tile) + ", lane from " + SideLetter(lane.from);
    out.entry = {Outward(lane.from).x * h, Outward(lane.from).y * h};
    out.heading = HeadingInto(lane.from);
    out.colliderDepth = h;

    bool trapped = false;
    if (lane.straight) {
      const Side to = *lane.straight;
      const Way way = WayTo(lane.from, to);
      const bool bothTurns = lane.turns.size() == 2;
      if (way == Way::Back) {
        fail(lane, std::string("its straight path turns back to ") + SideLetter(to));
      } else if (!tile.open.Has(to) && !(stem && lane.from == *stem && way == Way::Across && bothTurns)) {
        fail(lane, std::string("runs straight into the closed side ") + SideLetter(to) +
                       " (only a three-way's stem lane with both turns may, onto its Way3Trap)");
      } else if (!tile.open.Has(to)) {
        out.straight = PathPlan{false, h + w / 2, 0, 0};  // up to the far kerb
        trapped = true;
      } else if (way == Way::Across) {
        out.straight = PathPlan{false, 2 * h, 0, 0};
      } else {
        out.straight = PathPlan{true, 0, way == Way::Left ? -1.0f : 1.0f, h};
        out.curveStraight = true;
      }
    }
    std::vector<Side> seen;
    for (Side to : lane.turns) {
      const Way way = WayTo(lane.from, to);
      if (way != Way::Left && way != Way::Right) {
        fail(lane, std::string("a turn must leave by a side next to ") + SideLetter(lane.from) + ", not " + SideLetter(to));
      } else if (!tile.open.Has(to)) {
        fail(lane, std::string("turns into the closed side ") + SideLetter(to));
      } else if (std::find(seen.begin(), seen.end(), to) != seen.end() || (lane.straight && *lane.straight == to)) {
        fail(lane, std::string("leaves by ") + SideLetter(to) + " twice");
      } else {
        out.turns.push_back(PathPlan{true, 0, way == Way::Left ? -1.0f : 1.0f, h});
      }
      seen.push_back(to);
    }
    if (trapped && tile.way3Trap) {
      MarkerPlan trap;
      trap.kind = MarkerKind::Way3Trap;
      trap.name = "Way3Trap";
      trap.position = InTile(out.entry, Inward(lane.from), {0, 0.75f, h + w / 2});
      trap.heading = out.heading;
      trap.size = {w, 1.5f, 1};
      plan.markers.push_back(trap);
    }
    plan.lanes.push_back(std::move(out));
  }
  return plan;
}

}  // namespace content::maps
