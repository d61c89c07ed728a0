/*
 * Runs the social sign-in as a chain of callbacks: initialization, login, then a request for the
 * player's name, which ends up in the user data and the preferences. The SDK can answer after this
 * component is destroyed, so its callbacks are wrapped in WhileAlive.
 */
#include "game/services/facebook_login.h"

#include "game/services/data_log_manager.h"
#include "sdk/services.h"

namespace game {

namespace {

sdk::SocialSignIn& Sdk() { return sdk::Services::Current().signIn(); }

}  // namespace

// Wraps a member function for the SDK. The raw `self` is used only after the registry confirms the
// handle; with no registry or a dead handle the call is dropped silently.
template <class F>
auto FacebookLogin::WhileAlive(F f) {
  return [handle = this->handle(), self = this, f](auto&&... args) {
    ObjectRegistry* registry = ObjectRegistry::current();
    if (registry && registry->IsAlive(handle)) (self->*f)(args...);
  };
}

void FacebookLogin::Awake() {
  if (!Sdk().IsInitialized()) {
    Sdk().Init(WhileAlive(&FacebookLogin::InitCallback), WhileAlive(&FacebookLogin::OnHideUnity));
  } else {
    Sdk().ActivateApp();
    Sdk().LogAppEvent("fb_mobile_activate_app", 0, {{"fb_content_type", "open_app"}});
  }
}

void FacebookLogin::InitCallback() {
  // The callback also arrives after a failed start, so the state is asked again.
  if (Sdk().IsInitialized()) {
    Sdk().ActivateApp();
  } else {
    Debug::Log("Failed to Initialize the Facebook SDK");
  }
}

// At scale 0 the scaled frame step is 0 too, so the online-time counter of DataLogManager pauses
// as well.
void FacebookLogin::OnHideUnity(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1 : 0); }

void FacebookLogin::FBLogin() {
  Sdk().LogInWithReadPermissions({"public_profile", "email"}, WhileAlive(&FacebookLogin::AuthCallback));
  Debug::Log("Login with FB");
}

void FacebookLogin::AuthCallback(bool loggedIn) {
  std::optional<sdk::AccessToken> token = Sdk().CurrentAccessToken();
  // Both are needed: the token is dereferenced below.
  if (!loggedIn || !token) {
    Debug::Log("User cancelled login");
    return;
  }
  Debug::Log(token->userId);
  for (const std::string& permission : token->permissions) Debug::Log(permission);
  GetUserName();
  if (DataLogManager* log = DataLogManager::Instance()) log->SendRegistrationEvent("Facebook");
}

void FacebookLogin::GetUserName() { Sdk().RequestName(WhileAlive(&FacebookLogin::DisplayUsername)); }

void FacebookLogin::DisplayUsername(const sdk::GraphResult& result) {
  auto name = result.result.find("name");
  if (!result.error.empty() || name == result.result.end()) {
    Debug::Log("name request failed: " + result.error);
    return;
  }
  Debug::Log(name->second);
  if (UserDataValue) UserDataValue->RankingName = name->second;
  // DataLogManager::Start reads this key back on the next run.
  Prefs::SetString("Ranking Name", name->second);
  Prefs::Save();  // a kill must not lose the board name
}

}  // namespace game
