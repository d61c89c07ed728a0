#pragma once
#include <string>
#include <vector>

#include "game/base/game_namespace.h"
#include "game/town/my_tower_events_controller.h"
#include "game/town/tutorial/my_town_tutorial_ui.h"

namespace game {

// One line of the town tutorial: the English text and the actions run when it is shown.
struct MyTownTutorialDialog {
  std::string dialog;
  ActionList dialogEvent;
};

// The first-visit guide of the town: lines shown one by one by NextDialog (each running its
// actions), a character dialog after the first confirmed unlock, and done for good once a line's
// action calls SaveTutorial ("FirstTimeOpenMyTown" = 1). Needs a MyTownTutorialUI on its object.
//
// The lines start as the English ones. Where machine translation is available each line is
// asked for in the current language; a reply replaces its own line (so the order replies arrive
// in does not matter), shown without its markup; an empty reply or an error keeps the English
// line, which shows in the default font, and the error goes to the log. NextDialog past the last
// line does nothing. The listeners leave the hub when the tutorial is destroyed.
class MyTowerTutorial : public Behaviour {
 public:
  static constexpr const char* kDoneKey = "FirstTimeOpenMyTown";

  bool isActiveTutorial = false;
  std::vector<MyTownTutorialDialog> dialogs;
  std::vector<std::string> translateDialogs;  // the lines as shown
  Ref<MyTowerEventsController> myTownEvent;
  Ref<GameObject> characterDialog;
  Ref<MyTownTutorialUI> myTownTutorialUI;
  int dialogIndex = 0;  // the next line to show
  bool isTranslateSuccess = true;

  void NextDialog();
  void SaveTutorial();
  // Listener of the hub's unlock confirm: a true one shows the character dialog, once.
  void OpenDialog(const std::string& buildingId, bool isUnlock);
  // The reply for line `line`.
  void OnTranslationReady(int line, const std::string& Translation, const std::string& Error);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowLine(size_t line);
  void RequestTranslations();
  std::vector<bool> translated_;
};

}  // namespace game
