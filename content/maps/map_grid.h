#pragma once
#include <compare>
#include <string>

#include "engine/core/math/vector2.h"

namespace content::maps {

// The grid of a map: the town is a grid of square tiles; column x grows east (+x), row z grows
// north (+z), and tile [c, r] is centred on world (c, 0, r) times the tile size.

// The sides of a tile, named by the direction they face.
enum class Side { N, E, S, W };
inline constexpr Side kSides[] = {Side::N, Side::E, Side::S, Side::W};
char SideLetter(Side side);
Side Opposite(Side side);
// The outward direction of a side in (x, z).
engine::Vector2 Outward(Side side);

// A set of sides, one bit each.
struct SideSet {
  unsigned bits = 0;
  bool Has(Side side) const { return (bits >> static_cast<unsigned>(side)) & 1u; }
  void Add(Side side) { bits |= 1u << static_cast<unsigned>(side); }
  int Count() const;
  std::string Letters() const;  // in N, E, S, W order
};

enum class PieceKind { Straight, Corner, ThreeWay, Crossroads, RoadEnd };
const char* KindName(PieceKind kind);  // as written in the file: "straight", "threeWay", ...

struct Cell {
  int col = 0;
  int row = 0;
  auto operator<=>(const Cell&) const = default;
  Cell Next(Side side) const;
};
std::string CellText(Cell cell);  // "[2,1]"

}  // namespace content::maps
