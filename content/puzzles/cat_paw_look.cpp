/*
 * Collects the painted sprites into the lists the puzzle takes; cats and paws are both made from
 * kFurs in its order, so the same index gives a cat and a paw of one fur.
 */
#include "content/puzzles/cat_paw_look.h"

#include "content/puzzles/kitchen_pictures.h"

namespace content::puzzles {

using engine::Color;

namespace {
struct Fur {
  const char* name;
  Color color;
};
// Each name becomes part of the picture keys, so two furs must not share one.
const Fur kFurs[] = {{"ginger", Color(0.93f, 0.6f, 0.3f, 1)}, {"grey", Color(0.6f, 0.62f, 0.66f, 1)}, {"black", Color(0.25f, 0.24f, 0.27f, 1)}};
}  // namespace

std::vector<game::Cat> CatPawSkins() {
  std::vector<game::Cat> cats;
  for (const Fur& fur : kFurs) cats.push_back({pictures::CatFrames(fur.name, fur.color)});
  return cats;
}

std::vector<game::Hand> PawSkins() {
  std::vector<game::Hand> paws;
  for (const Fur& fur : kFurs) paws.push_back({{pictures::Paw(fur.name, fur.color)}});
  return paws;
}

std::vector<engine::SpritePtr> CatPawFoods() { return {pictures::Food(0), pictures::Food(1), pictures::Food(2)}; }
std::vector<engine::SpritePtr> CatPawWalls() { return {pictures::KitchenWall(0), pictures::KitchenWall(1)}; }
std::vector<engine::SpritePtr> CatPawTables() { return {pictures::Table(0), pictures::Table(1)}; }

}  // namespace content::puzzles
