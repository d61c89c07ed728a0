#pragma once
#include "game/delivery/run/run_screens.h"

namespace game {

// The win screen on the delivery scene's end-game object, opened when the vehicle reaches the
// end of the road. While its object is active it stops the vehicle and holds the run; the frame
// after it opens it turns the run's crash count into stars and the stars into the level's cash.
// The popups, labels, coins, rewarded ad, saving and the level summary record come later.
class EndGameUI : public EndGameScreen {
 public:
  int star = 0;       // stars of this result, 0 to 3
  int addCash = 0;    // cash reward of the stars
  int bonusCash = 0;  // added by the triple-cash ad
  bool setup = false;  // set when the object is enabled; the set-up runs on the next frame

  // Stars from the crashes: 0 gives 3, 1 or 2 give 2, 3 or 4 give 1, any other count 0.
  static int StarsFor(int crashCount);
  // Cash of the stars: 3 give 4000, 2 give 2000, 1 gives 1000, none 0.
  static int CashFor(int stars);

  void _CaculateStar();
  void _CaculateCash() { addCash = CashFor(star); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void _Setup();
};

}  // namespace game
