#pragma once
#include <string>
#include <vector>

#include "game/base/game_namespace.h"

namespace game {

// The screens that the delivery run opens. They are built above the run (the win screen with the
// level screens, the puzzle offer with the puzzles) and use its counters, so the run knows them
// only through these bases.

// The win screen, on the delivery scene's end-game object: the run shows and hides its object.
class EndGameScreen : public Behaviour {};

// A customer's puzzle offer.
class PuzzleOfferScreen : public Behaviour {
 public:
  // Opens the offer for a customer (called by the customer on its hand-over).
  virtual void _SetConversations(const std::string& puzzleIDStr, const std::string& nameStr,
                                 const std::vector<std::string>& stringList) = 0;
  // Hides the offer's panel (each run's set-up).
  virtual void HidePopup() = 0;
};

}  // namespace game
