#pragma once
#include <functional>
#include <string>

#include "engine/extras/localization/language_setter.h"
#include "engine/ui/ui.h"
#include "game/frontend/views/view.h"
#include "game/services/user_data_scriptable_object.h"
#include "sdk/signin/social_sign_in.h"

namespace game {

// The settings popup and the three it leads to (language, sign-in, user id). Every back button
// returns to the main menu.
class UISettings : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonLanguage;
  Ref<Button> buttonLogin;
  Ref<Button> buttonUserID;
  Ref<GameObject> restorePurchase;
  bool test = false;
  void Initialize() override;
};

// The settings popup's three switches. Each toggle first shows the audio manager's switch;
// afterwards a toggle change flips that switch (flips, not copies: every change goes through
// the toggle, so the two stay in step).
class SoundSettings : public Behaviour {
 public:
  Ref<Toggle> _tgglBGM;
  Ref<Toggle> _tgglSFX;
  Ref<Toggle> _tgglVib;
  bool canSetValue = false;

  void ToggleBGM();
  void ToggleSFX();
  void ToggleVib();

 protected:
  void Awake() override;
};

// The language list. Each language button's click list runs LanguageSetter::Apply, then
// SelectedLanguage, which tells every language button to repaint.
class UILanguage : public View {
 public:
  using ClickAction = std::function<void()>;
  Ref<Button> buttonBack;
  static inline Event<> OnClicked;
  void Initialize() override;
  void SelectedLanguage();
};

// The look of one language button: on while its language is the current one.
class LanguageButtonClicked : public Behaviour {
 public:
  SpritePtr onImage;
  SpritePtr offImage;
  std::string language;
  void TurnColor();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Image* image() const { return GetComponent<Image>(); }
};

// The games-service sign-in; a success stores the player's name as the leaderboard name.
class UILogin : public View {
 public:
  SpritePtr GoogleIcon;
  SpritePtr AppleIcon;
  Ref<Image> IconImage;
  Ref<Text> LoginText;
  Ref<GameObject> appleLogin;
  Ref<Button> buttonBack;
  Ref<GameObject> bannerTest;
  Ref<UserDataScriptableObject> UserDataValue;
  bool test = false;

  void Initialize() override;
  // Ignored while a sign-in is pending.
  void LoginButtonClicked();
  void ProcessAuthentication(sdk::SignInStatus status);
  void Test();

 protected:
  void Start() override;

 private:
  bool pending_ = false;
};

class UIUserID : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonLogin;
  Ref<Button> buttonCopy;
  Ref<Text> userIDText;
  Ref<Text> copiedText;
  Ref<UserDataScriptableObject> userDataValue;
  void Initialize() override;
  // Puts the user id on the clipboard and plays the "copied" notice.
  void CopyToClipboard();

 protected:
  void OnEnable() override;
};

}  // namespace game
