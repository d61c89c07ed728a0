#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/delivery/run/run_screens.h"

namespace game {

// The puzzle offer of a customer, on the dialog's panel object (`popup`): showing the panel runs
// its enable step, hiding it stops a typing that is still running. The course of a puzzle, from
// the offer to the return:
//   1. the customer's hand-over opens the offer (_SetConversations): the vehicle is stopped, the
//      run held and the vehicle immune to crashes; the customer's name is the title and its lines
//      type out one character per kTypeWait, each line replacing the one before; the close button
//      is there from the start, the ad and OK buttons once the typing is done;
//   2. close: the view back on the vehicle, the run goes on, no puzzle, no cash;
//      skip by ad: once the rewarded ad pays, `puzzleCash` goes to the run's puzzle cash and the
//      run goes on as on close;
//      OK: the offer closes, the hand-over record gets the puzzle id (not done yet) and the run's
//      counters and the vehicle's pose, the scene named by the id loads over the delivery scene
//      and OnPuzzleTrigger(true) is raised;
//   3. the puzzle's result hooks (TestPuzzle) pay, log, unload and raise OnPuzzleTrigger(false);
//      the run controller, shown again, marks the customer. The vehicle stays stopped, held and
//      immune from OK until that end, which the dialog hears even while hidden.
// An id that names no scene of the build list is not played: OK then closes the offer alone and
// warns. A pending ad reward is dropped when the panel hides, so it never pays on a later screen.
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
  // Hides the panel (each run's set-up).
  void HidePopup() override;
  // The close button: the view back on the vehicle, driving allowed, immunity off, the offer
  // hidden.
  void _CloseButton();
  // The ad button: shows the puzzle's rewarded ad when it has loaded; nothing otherwise.
  void _RewardAd();
  // The ad's reward: the puzzle cash to the run, then the run goes on as on close, and the debug
  // log says "Puzzle reward ad".
  void _RewardAdDone();
  // The OK button: plays the puzzle (see above).
  void _LoadPuzzleScene();

  // Whether OK has started a puzzle that has not ended yet.
  bool puzzlePlaying() const { return puzzlePlaying_; }

 protected:
  // Subscribes to the puzzle event for the dialog's whole life.
  void Awake() override;
  // Showing the panel hides the three buttons.
  void OnEnable() override;
  // Hiding the panel drops a pending ad reward.
  void OnDisable() override { ++shownSerial_; }
  void OnDestroy() override;

 private:
  Coroutine TypeConversations();
  void SetDim(bool on);
  // The panel and the dimming go, the view returns to the vehicle.
  void HideOffer();
  // The run may drive again and the vehicle is no longer immune.
  void ReleaseRun();
  void OnPuzzleTrigger(bool started);

  CoroutineRef typing_;
  bool puzzlePlaying_ = false;
  int shownSerial_ = 0;  // counts the panel's hidings; a reward shown before the last one is void
};

}  // namespace game
