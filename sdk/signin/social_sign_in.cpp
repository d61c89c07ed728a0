/*
 * Plays the social sign-in and the games service with answers from the settings. State such as
 * initialized_ and authenticated_ changes during the call, while callbacks are queued on the
 * main-thread dispatcher or follow an HTTP answer. Init comes first, a successful login then
 * leaves token_, and RequestName needs that token.
 */
#include "sdk/signin/social_sign_in.h"

#include <nlohmann/json.hpp>

namespace sdk {

LocalSocialSignIn::LocalSocialSignIn(engine::MainThreadDispatcher& mainThread, Attribution& attribution,
                                     HttpClient& http, SignInSettings settings)
    : mainThread_(mainThread), attribution_(attribution), http_(http), settings_(std::move(settings)) {}

void LocalSocialSignIn::Init(std::function<void()> onInit, std::function<void(bool)> hideGame) {
  hideGame_ = std::move(hideGame);
  // Set at once, not when onInit runs. onInit is called even when the settings make Init fail, so
  // its arrival does not mean success.
  initialized_ = !settings_.initFails;
  if (onInit) mainThread_.Enqueue(std::move(onInit));
}

void LocalSocialSignIn::ActivateApp() {
  if (initialized_) attribution_.LogSocialAppEvent("fb_mobile_activate_app", 0, {});
}

void LocalSocialSignIn::LogAppEvent(const std::string& name, double value, const EventParameters& parameters) {
  if (initialized_) attribution_.LogSocialAppEvent(name, value, parameters);
}

void LocalSocialSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 std::function<void(bool)> done) {
  // Decided now and carried into the task, so a later Init does not change the result of this
  // login.
  const bool loggedIn = initialized_ && settings_.outcome == SignInSettings::Outcome::Login;
  if (hideGame_) hideGame_(false);
  // The login screen answers on a later frame, then the game shows again.
  mainThread_.Enqueue([this, loggedIn, permissions, done = std::move(done)] {
    // Stored before done is called, so that done can ask for the name straight away. A cancelled
    // login leaves an earlier token_ as it was. The task uses this object, which has to live until
    // it has run.
    if (loggedIn) token_ = AccessToken{settings_.userId, permissions, settings_.token};
    if (hideGame_) hideGame_(true);
    if (done) done(loggedIn);
  });
}

// Unlike the other callbacks here, done is called without a test for empty, so it must hold a
// function.
void LocalSocialSignIn::RequestName(std::function<void(const GraphResult&)> done) {
  if (!token_) {
    mainThread_.Enqueue([done] { done({{}, "not logged in"}); });
    return;
  }
  if (settings_.graphUrl.empty()) {
    // Copied out, so that the task needs nothing from this object when it runs.
    const bool fails = settings_.nameFails;
    const std::string name = settings_.userName;
    mainThread_.Enqueue([done, fails, name] { done(fails ? GraphResult{{}, "name request failed"} : GraphResult{{{"name", name}}, ""}); });
    return;
  }
  HttpRequest request{HttpMethod::Get, settings_.graphUrl + "/me?fields=name", {}, {}};
  // Without a token the request goes out with no Authorization header.
  if (!token_->token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_->token.Reveal());
  http_.Send(std::move(request)).Then([done](const TaskState<HttpResponse>& t) {
    // The checks run from the outside in: a failed request has no response to look at, and a
    // response without success has no name to look for.
    if (!t.ok()) return done({{}, t.error()});
    if (!t.value().success()) return done({{}, "status " + std::to_string(t.value().status)});
    // With false as the last argument a bad body throws nothing; it gives a discarded value, which
    // is no object and so ends as "no name in the answer".
    auto doc = nlohmann::json::parse(t.value().body, nullptr, false);
    if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) return done({{}, "no name in the answer"});
    done({{{"name", doc["name"].get<std::string>()}}, ""});
  });
}

const char* ToString(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case SignInStatus::InternalError: break;
  }
  return "InternalError";
}

void LocalGamesService::ManuallyAuthenticate(std::function<void(SignInStatus)> done) {
  // Without activation the configured status is not looked at. authenticated_ follows the result
  // at once, so a failed attempt also clears an earlier success, while done hears of it later.
  const SignInStatus status = !activated_ ? SignInStatus::InternalError : settings_.status;
  authenticated_ = status == SignInStatus::Success;
  if (done) mainThread_.Enqueue([done, status] { done(status); });
}

}  // namespace sdk
