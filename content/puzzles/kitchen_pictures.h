#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"

// Painted pictures of the cat-paw puzzle.
namespace content::puzzles::pictures {

// A cat peeking over the table, frame by frame: "0" and "1" prowling, "2" sitting, "3" happy
// (eyes shut, smiling), "4" angry (ears back); then "5", its raised tail, a picture of its own
// that follows the chosen cat's fur the way the frames do.
inline constexpr int kCatTailFrame = 5;
std::vector<engine::SpritePtr> CatFrames(const char* name, engine::Color fur);
// The cat's paw reaching forward, in its fur.
engine::SpritePtr Paw(const char* name, engine::Color fur);
// The foods (0 fish, 1 cake, 2 sausages), kitchen walls (0, 1) and tables (0, 1).
engine::SpritePtr Food(int variant);
engine::SpritePtr KitchenWall(int variant);
engine::SpritePtr Table(int variant);

}  // namespace content::puzzles::pictures
