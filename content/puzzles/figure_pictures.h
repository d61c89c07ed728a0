#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"

// Painted people of the puzzles, frame by frame. A skin's frames are named by their index ("0",
// "1", ...), as skinned pictures read the frame from the name.
namespace content::puzzles::pictures {

// Frame n of a skin: the picture `paint` gives, kept under key_n and named n.
engine::SpritePtr Numbered(const std::string& key, int n, const std::function<engine::SpritePtr()>& paint);

// How a person looks: clothes, hair and a hat or not.
struct Look {
  const char* name;
  engine::Color clothes;
  engine::Color hair;
  engine::Color skin;
  bool hat = false;
};

// The frames of a person: 0-3 a walk, 4 standing (the portrait), 5 an arm raised to throw,
// 6 the arm swung down; 7 is `weapon`, what the person throws.
enum class Weapon { RollingPin, Cane, Umbrella };
std::vector<engine::SpritePtr> PersonFrames(const Look& look, Weapon weapon);

// The puzzles' people, in their frames.
std::vector<engine::SpritePtr> Grandma();
std::vector<engine::SpritePtr> Grandfa();
std::vector<engine::SpritePtr> Neighbour();
std::vector<engine::SpritePtr> Child();

// The robber: striped top, mask, a sack over the shoulder.
engine::SpritePtr Robber();

}  // namespace content::puzzles::pictures
