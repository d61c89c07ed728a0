#pragma once
#include <string>
#include <vector>

#include "engine/core/assets/template.h"
#include "engine/core/math/vector3.h"
#include "game/delivery/road/map_detail.h"

namespace content {

inline constexpr int kMap0Levels = 40;

// A marker of a level: on a straight tile of map0, `along` units from its centre in the
// tile's driving axis, on the road's centre line where every lane through the tile passes.
struct LevelSpot {
  int column = 0, row = 0;
  float along = 0;
};

// One level of map0 as authored.
struct LevelPlan {
  int level = 0;
  std::string start;  // a start of map0.json
  std::vector<LevelSpot> pickUps;
  struct Customer {
    LevelSpot spot;
    std::string puzzleID;  // "" for none
  };
  std::vector<Customer> customers;
  LevelSpot endRoad;
  std::string mission;
  bool night = false;
};

// The plans of levels 1 to 40, in level order.
const std::vector<LevelPlan>& Map0LevelPlans();

// Where a spot lies in the world.
engine::Vector3 SpotPosition(const LevelSpot& spot);

// Template name of a level's detail: "Map_Detail_Level_(<n>)".
std::string MapDetailName(int level);

// Registers the 40 detail templates of map0, each checked first: a start that map0 does not
// record, a spot off its straight tiles, no customer or an unknown puzzle id throws
// std::runtime_error naming this file, the level and the field.
void RegisterMap0Details(engine::TemplateStore& templates);

// The detail templates a map scene serves, for its builder (map0: the 40 above; none else).
std::vector<engine::TemplateRef<game::MapDetail>> MapDetailTemplates(const std::string& mapName);

}  // namespace content
