#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/delivery/run/run_screens.h"

namespace game {

// The puzzle offer of a customer, on the dialog's panel object (`popup`). Opening it shows the
// customer's name and types the lines one character per kTypeWait, each line replacing the one
// before; the close button is there from the start, the ad and OK buttons once the typing is
// done. While it is open the vehicle is immune to crashes and the run is held, so a crash's
// return leaves the vehicle stopped. Skipping by a rewarded ad comes with the ad manager.
class PuzzleUI : public PuzzleOfferScreen {
 public:
  Ref<Image> puzzleDimBG;  // its image is switched, not its object
  Ref<GameObject> popup;
  Ref<GameObject> adBttn;
  Ref<GameObject> okBttn;
  Ref<GameObject> closeBttn;
  Ref<Text> popupTitleText;
  Ref<Text> contentText;
  std::string puzzleID;  // also the name of the puzzle's scene
  std::string npcName;
  std::vector<std::string> Conversations;  // the dialog's own copy
  int puzzleCash = 2000;  // what skipping by a rewarded ad adds to the run's puzzle cash

  static constexpr float kTypeWait = 0.0125f;

  // Opens the offer for a customer (called by the customer on its hand-over).
  void _SetConversations(const std::string& puzzleIDStr, const std::string& nameStr,
                         const std::vector<std::string>& stringList) override;
  // Hides the panel.
  void HidePopup() override;
  // The close button: the view back on the vehicle, driving allowed, immunity off, the offer
  // hidden.
  void _CloseButton();
  // The OK button: closes, records the puzzle in the hand-over record (not done yet), saves the
  // run's counters and the vehicle's pose, loads the puzzle scene over the delivery scene and
  // announces the puzzle to the level flow.
  void _LoadPuzzleScene();

 protected:
  // Showing the panel hides the three buttons.
  void OnEnable() override;

 private:
  Coroutine TypeConversations();
  void SetDim(bool on);
};

}  // namespace game
