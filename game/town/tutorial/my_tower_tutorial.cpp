/*
 * Runs the town's guide: Awake checks the stored done flag, copies the lines and asks for
 * translations, Start shows the first line, and NextDialog shows each one after it. The lists
 * dialogs, translateDialogs and translated_ share one index. A reply may arrive before or after
 * its line is shown, so OnTranslationReady stores the text and redraws only the line on screen.
 */
#include "game/town/tutorial/my_tower_tutorial.h"

#include "engine/extras/localization/localization.h"
#include "engine/ui/graphics/rich_text.h"

namespace game {

void MyTowerTutorial::Awake() {
  myTownTutorialUI = GetComponent<MyTownTutorialUI>();
  dialogIndex = 0;
  if (Prefs::GetInt(kDoneKey, 0) == 1) {
    // Leaves before the listener is added and before isActiveTutorial is set, which Start checks.
    gameObject()->SetActive(false);
    return;
  }
  if (myTownEvent) myTownEvent->onUnlockConfirm.Add(this, &MyTowerTutorial::OpenDialog);
  isActiveTutorial = true;
  translateDialogs.clear();
  for (const MyTownTutorialDialog& line : dialogs) translateDialogs.push_back(line.dialog);
  translated_.assign(dialogs.size(), false);
  // Called after both lists are filled, so a reply that comes back during the call finds its line
  // and is not overwritten.
  RequestTranslations();
  if (!isTranslateSuccess && myTownTutorialUI) myTownTutorialUI->SetDefaultFont();
}

void MyTowerTutorial::RequestTranslations() {
  Localization* localization = Localization::Current();
  isTranslateSuccess = localization && localization->isTranslationAvailable();
  if (!isTranslateSuccess) return;
  const std::string target = localization->currentLanguageCode();
  for (size_t i = 0; i < dialogs.size(); ++i) {
    // The reply's callback captures this by value and so keeps its own line after the loop has
    // moved on.
    const int line = static_cast<int>(i);
    localization->TranslateText(
        dialogs[i].dialog, "en", target,
        [this, line](const TranslationResult& reply) { OnTranslationReady(line, reply.translation, reply.error); },
        this);
  }
}

void MyTowerTutorial::Start() {
  if (!isActiveTutorial) return;
  if (myTownTutorialUI) myTownTutorialUI->SetupTutorial(myTownEvent.get());
  NextDialog();
}

void MyTowerTutorial::OnDestroy() {
  if (myTownEvent) myTownEvent->onUnlockConfirm.Remove(this, &MyTowerTutorial::OpenDialog);
}

void MyTowerTutorial::OnTranslationReady(int line, const std::string& Translation, const std::string& Error) {
  if (line < 0 || line >= static_cast<int>(translateDialogs.size())) return;
  const auto index = static_cast<size_t>(line);
  // Outside text: shown as plain text, never as markup of ours.
  std::string text = RichText::Strip(Translation);
  // Tested after stripping, so a reply made only of markup also keeps the English line.
  if (text.empty()) {
    Debug::LogWarning("Town tutorial: line " + std::to_string(line + 1) + " stays in English: " + Error);
    isTranslateSuccess = false;
    return;
  }
  translateDialogs[index] = std::move(text);
  translated_[index] = true;
  // dialogIndex is already one past the line showing: with index 1 on screen it is 2, so only a
  // reply for index 1 redraws.
  if (dialogIndex > 0 && static_cast<size_t>(dialogIndex - 1) == index) ShowLine(index);
}

void MyTowerTutorial::ShowLine(size_t line) {
  if (!myTownTutorialUI) return;
  if (translated_[line]) {
    myTownTutorialUI->SetTranslatedFont();
  } else {
    myTownTutorialUI->SetDefaultFont();
  }
  myTownTutorialUI->SetDialog(translateDialogs[line]);
}

void MyTowerTutorial::NextDialog() {
  if (dialogIndex < 0 || dialogIndex >= static_cast<int>(dialogs.size())) return;
  const auto line = static_cast<size_t>(dialogIndex);
  ShowLine(line);
  // Advanced before the actions run, so an action that calls NextDialog gets the following line,
  // not this one again.
  dialogIndex += 1;
  dialogs[line].dialogEvent.Invoke();
}

void MyTowerTutorial::OpenDialog(const std::string&, bool isUnlock) {
  if (!isUnlock) return;
  if (characterDialog) characterDialog->SetActive(true);
  if (myTownEvent) myTownEvent->onUnlockConfirm.Remove(this, &MyTowerTutorial::OpenDialog);
}

// Only stores the flag, which Awake reads; the guide now running carries on.
void MyTowerTutorial::SaveTutorial() {
  Prefs::SetInt(kDoneKey, 1);
  Prefs::Save();
}

}  // namespace game
