/*
 * Helpers for the map grid and its descriptions: side arithmetic, side sets, neighbouring cells,
 * world positions and the texts used in problems. Several index or count by the numeric value of
 * Side, so its order N, E, S, W must stay as it is.
 */
#include "content/maps/map_desc.h"

namespace content::maps {

char SideLetter(Side side) { return "NESW"[static_cast<int>(side)]; }

// Two steps round the four sides: E is 1 and gives 3, W; W is 3 and gives 5 % 4 = 1, E.
Side Opposite(Side side) { return static_cast<Side>((static_cast<int>(side) + 2) % 4); }

engine::Vector2 Outward(Side side) {
  switch (side) {
    case Side::N: return {0, 1};
    case Side::E: return {1, 0};
    case Side::S: return {0, -1};
    case Side::W: return {-1, 0};
  }
  return {};
}

int SideSet::Count() const {
  int n = 0;
  for (Side side : kSides) n += Has(side) ? 1 : 0;
  return n;
}

std::string SideSet::Letters() const {
  std::string letters;
  for (Side side : kSides) {
    if (Has(side)) letters += SideLetter(side);
  }
  return letters;
}

const char* KindName(PieceKind kind) {
  switch (kind) {
    case PieceKind::Straight: return "straight";
    case PieceKind::Corner: return "corner";
    case PieceKind::ThreeWay: return "threeWay";
    case PieceKind::Crossroads: return "crossroads";
    case PieceKind::RoadEnd: return "roadEnd";
  }
  return "";
}

Cell Cell::Next(Side side) const {
  engine::Vector2 d = Outward(side);
  return {col + static_cast<int>(d.x), row + static_cast<int>(d.y)};
}

std::string CellText(Cell cell) { return "[" + std::to_string(cell.col) + "," + std::to_string(cell.row) + "]"; }

// With a tile size of 10, cell [2,1] is centred on (20, 0, 10).
engine::Vector3 MapDesc::CellCentre(Cell cell) const {
  return {static_cast<float>(cell.col) * tileSize, 0, static_cast<float>(cell.row) * tileSize};
}

// The pointer goes into tiles, so adding or removing tiles can leave it dangling.
const TileDesc* MapDesc::TileAt(Cell cell) const {
  for (const TileDesc& tile : tiles) {
    if (tile.at == cell) return &tile;
  }
  return nullptr;
}

bool TileDesc::HasRoadArm(Side side) const {
  return open.Has(side) || (kind == PieceKind::RoadEnd && open.Has(Opposite(side)));
}

std::string TileWhere(const TileDesc& tile) { return "tile " + CellText(tile.at); }

}  // namespace content::maps
