#pragma once
#include "game/frontend/views/view.h"

namespace game {

// The settings popup and the three it leads to (language, sign-in, user id). Every back button
// returns to the main menu. The switches, the language list, the sign-in and the copy are not
// wired here yet.
class UISettings : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonLanguage;
  Ref<Button> buttonLogin;
  Ref<Button> buttonUserID;
  void Initialize() override;
};

class UILanguage : public View {
 public:
  Ref<Button> buttonBack;
  void Initialize() override;
};

class UILogin : public View {
 public:
  Ref<Button> buttonBack;
  void Initialize() override;
};

class UIUserID : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonLogin;
  Ref<Button> buttonCopy;
  void Initialize() override;
};

}  // namespace game
