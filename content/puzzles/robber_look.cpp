#include "content/puzzles/robber_look.h"

#include "content/puzzles/figure_pictures.h"

namespace content::puzzles {

using engine::Color;

std::vector<game::m04_Character> RobberPuzzleSkins() {
  using pictures::Weapon;
  const Color skin(0.97f, 0.82f, 0.68f, 1);
  return {
      {pictures::PersonFrames({"grandma", Color(0.62f, 0.36f, 0.62f, 1), Color(0.85f, 0.85f, 0.88f, 1), skin}, Weapon::RollingPin)},
      {pictures::PersonFrames({"grandfa", Color(0.45f, 0.35f, 0.25f, 1), Color(0.8f, 0.8f, 0.8f, 1), skin, true}, Weapon::Cane)},
      {pictures::PersonFrames({"neighbour", Color(0.25f, 0.55f, 0.6f, 1), Color(0.45f, 0.28f, 0.15f, 1), skin}, Weapon::Umbrella)},
  };
}

}  // namespace content::puzzles
