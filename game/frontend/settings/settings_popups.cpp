/*
 * Handles the settings popup and the ones reached from it, with ViewManager doing the switching.
 * Sound switches are passed on to AudioSystem. A language pick raises a class-wide event that the
 * enabled language buttons answer by repainting. Sign-in stores the player's name in the user data
 * and the prefs, and the user-id popup shows and copies the id.
 */
#include "game/frontend/settings/settings_popups.h"

#include "engine/extras/clipboard/clipboard.h"
#include "engine/extras/localization/localization.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/audio_system.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/views/view_manager.h"
#include "sdk/services.h"

namespace game {

namespace {
void ToMenu() { ViewManager::Show<UIMainMenu>(true); }
constexpr const char* kRankingNameKey = "Ranking Name";
}  // namespace

void UISettings::Initialize() {
  Bind(buttonBack, ToMenu);
  Bind(buttonLogin, [] { ViewManager::Show<UILogin>(true); });
  Bind(buttonLanguage, [] { ViewManager::Show<UILanguage>(true); });
  Bind(buttonUserID, [] { ViewManager::Show<UIUserID>(true); });
}

// The listeners are attached before the toggles get their first values, so SetIsOn may call them.
// canSetValue is still false then and must be set last: with music off and its toggle initially
// on, SetIsOn(false) would otherwise reach ToggleBGM and turn the music on.
void SoundSettings::Awake() {
  AudioSystem* audio = AudioSystem::Instance();
  if (_tgglBGM) _tgglBGM->onValueChanged.Add([this](bool) { ToggleBGM(); }, this);
  if (_tgglSFX) _tgglSFX->onValueChanged.Add([this](bool) { ToggleSFX(); }, this);
  if (_tgglVib) _tgglVib->onValueChanged.Add([this](bool) { ToggleVib(); }, this);
  if (audio) {
    if (_tgglBGM) _tgglBGM->SetIsOn(audio->BGM());
    if (_tgglSFX) _tgglSFX->SetIsOn(audio->SFX());
    if (_tgglVib) _tgglVib->SetIsOn(audio->Vibaration);
  }
  canSetValue = true;
}

void SoundSettings::ToggleBGM() {
  AudioSystem* audio = AudioSystem::Instance();
  if (canSetValue && _tgglBGM && audio) audio->ToggleBGM();
}

void SoundSettings::ToggleSFX() {
  AudioSystem* audio = AudioSystem::Instance();
  if (canSetValue && _tgglSFX && audio) audio->ToggleSFX();
}

void SoundSettings::ToggleVib() {
  AudioSystem* audio = AudioSystem::Instance();
  if (canSetValue && _tgglVib && audio) audio->ToggleVib();
}

void UILanguage::Initialize() { Bind(buttonBack, ToMenu); }

// Must run after the language has been switched, because TurnColor compares each button with
// currentLanguage(); raised earlier, it would repaint the old choice.
void UILanguage::SelectedLanguage() { OnClicked.Raise(); }

void LanguageButtonClicked::Start() {
  // A LanguageSetter on the same object overrides the language field, so the button's look follows
  // the language it applies.
  if (auto* setter = GetComponent<LanguageSetter>()) language = setter->languageName();
  Localization* localization = Localization::Current();
  // Only the current language's button is painted here; the others keep their sprite until the
  // first OnClicked.
  if (image() && localization && language == localization->currentLanguage()) image()->SetSprite(onImage);
}

// OnClicked is static and outlives the popup, so each Add needs the matching Remove in OnDisable.
void LanguageButtonClicked::OnEnable() { UILanguage::OnClicked.Add(this, &LanguageButtonClicked::TurnColor); }

void LanguageButtonClicked::OnDisable() { UILanguage::OnClicked.Remove(this, &LanguageButtonClicked::TurnColor); }

void LanguageButtonClicked::TurnColor() {
  Localization* localization = Localization::Current();
  const bool current = localization && language == localization->currentLanguage();
  if (image()) image()->SetSprite(current ? onImage : offImage);
}

void UILogin::Initialize() { Bind(buttonBack, ToMenu); }

void UILogin::Start() {
  if (bannerTest && test) bannerTest->SetActive(true);
  if (IconImage) IconImage->SetSprite(GoogleIcon);
  if (LoginText) LoginText->SetText("Conect With Google");
}

void UILogin::LoginButtonClicked() {
  if (pending_) return;
  // Set before the request, so that even a callback that runs at once finds it set and clears it
  // for good.
  pending_ = true;
  Debug::Log("Authenticating...");
  sdk::GamesService& games = sdk::Services::Current().games();
  games.Activate();
  // The answer may arrive after the popup is destroyed, so the callback tests this Ref before
  // using it.
  Ref<UILogin> self = this;
  games.ManuallyAuthenticate([self](sdk::SignInStatus status) {
    if (self) self->ProcessAuthentication(status);
  });
}

void UILogin::ProcessAuthentication(sdk::SignInStatus status) {
  // Cleared ahead of the status check, so the player can try again after a failure.
  pending_ = false;
  if (status != sdk::SignInStatus::Success) {
    Debug::Log(std::string("*** Failed to authenticate with ") + sdk::ToString(status));
    return;
  }
  const sdk::GamesService& games = sdk::Services::Current().games();
  const std::string name = games.GetUserDisplayName();
  Debug::Log("Authenticated. Hello, " + name + ", " + games.GetUserId());
  if (UserDataValue) UserDataValue->RankingName = name;
  Prefs::SetString(kRankingNameKey, name);
  Prefs::Save();  // a kill right after the sign-in keeps the name
}

void UILogin::Test() {
  ToMenu();
  if (bannerTest) bannerTest->SetActive(true);
}

void UIUserID::Initialize() {
  Bind(buttonBack, ToMenu);
  Bind(buttonLogin, [] { ViewManager::Show<UILogin>(true); });
  Bind(buttonCopy, [this] { CopyToClipboard(); });
}

// Runs at each enabling, so the label shows the current id and a notice left from an earlier copy
// is hidden.
void UIUserID::OnEnable() {
  if (userIDText && userDataValue) userIDText->SetText(userDataValue->UserID);
  if (copiedText) copiedText->gameObject()->SetActive(false);
}

void UIUserID::CopyToClipboard() {
  const std::string id = userDataValue ? userDataValue->UserID : std::string();
  Clipboard::SetText(id);
  if (!copiedText) return;
  auto* rect = copiedText->GetComponent<RectTransform>();
  // The previous run left the notice at -200, so y goes back to -325 before each rise of 125
  // units; x is kept.
  rect->SetAnchoredPosition({rect->anchoredPosition().x, -325});
  copiedText->gameObject()->SetActive(true);
  UITween::AnchoredMoveY(rect, -200, 2).SetEase(Ease::OutCubic);
  Ref<Text> label = copiedText;
  // Fading in for 1.5 seconds and out for 0.5 fills the 2 seconds of the move, and then the label
  // is switched off. Each callback tests its own Ref, as the label may vanish in between.
  Tween::Fade(label.get(), 1, 1.5f).OnComplete([label] {
    if (!label) return;
    Tween::Fade(label.get(), 0, 0.5f).OnComplete([label] {
      if (label) label->gameObject()->SetActive(false);
    });
  });
}

}  // namespace game
