#include "content/maps/map_desc.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace content::maps {
namespace {

SideSet Sides(std::initializer_list<Side> sides) {
  SideSet set;
  for (Side side : sides) set.Add(side);
  return set;
}

// The road's look and the drive tests' on-road check both read the arms from here.
TEST(MapDescTest, ARoadReachesItsOpenSidesAndARoadEndItsClosedOneToo) {
  struct Case {
    const char* name;
    PieceKind kind;
    SideSet open;
    const char* arms;  // N, E, S, W that have one
  } cases[] = {
      {"straight", PieceKind::Straight, Sides({Side::N, Side::S}), "NS"},
      {"corner", PieceKind::Corner, Sides({Side::N, Side::E}), "NE"},
      {"three-way", PieceKind::ThreeWay, Sides({Side::E, Side::S, Side::W}), "ESW"},
      {"road end open north", PieceKind::RoadEnd, Sides({Side::N}), "NS"},
      {"road end open west", PieceKind::RoadEnd, Sides({Side::W}), "EW"},
  };
  for (const Case& c : cases) {
    TileDesc tile;
    tile.kind = c.kind;
    tile.open = c.open;
    std::string arms;
    for (Side side : kSides) {
      if (tile.HasRoadArm(side)) arms += SideLetter(side);
    }
    EXPECT_EQ(arms, c.arms) << c.name;
  }
}

}  // namespace
}  // namespace content::maps
