#pragma once
#include "game/base/game_namespace.h"
#include "game/services/user_data_scriptable_object.h"
#include "sdk/signin/social_sign_in.h"

namespace game {

// The social sign-in that takes the player's leaderboard name. When created it starts the
// network's SDK (or, already started, activates the app and logs "fb_mobile_activate_app");
// FBLogin() is meant for a button. A login sends "registration" ("Facebook") at once; the name
// arrives later, becomes RankingName and is saved under "Ranking Name". The game's time stands
// still while the network's screens cover it. A cancel, a failed login or a failed name request
// changes nothing.
class FacebookLogin : public Behaviour {
 public:
  Ref<UserDataScriptableObject> UserDataValue;

  void FBLogin();
  void GetUserName();

 protected:
  void Awake() override;

 private:
  void InitCallback();
  void OnHideUnity(bool isGameShown);
  void AuthCallback(bool loggedIn);
  void DisplayUsername(const sdk::GraphResult& result);
  // Runs `f` on this component unless it has been destroyed meanwhile.
  template <class F>
  auto WhileAlive(F f);
};

// Sign-ins of other networks, kept on their buttons; they do nothing.
class GoogleLogin : public Behaviour {};
class AppleLogin : public Behaviour {};

}  // namespace game
