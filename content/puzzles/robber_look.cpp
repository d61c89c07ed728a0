/*
 * Lists the three frame sets for the robber puzzle's thrower, grandma's first.
 */
#include "content/puzzles/robber_look.h"

#include "content/puzzles/figure_pictures.h"

namespace content::puzzles {

std::vector<game::m04_Character> RobberPuzzleSkins() {
  return {{pictures::Grandma()}, {pictures::Grandfa()}, {pictures::Neighbour()}};
}

}  // namespace content::puzzles
