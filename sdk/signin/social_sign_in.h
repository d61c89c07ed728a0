#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/dispatch/main_thread_dispatcher.h"
#include "sdk/attribution/attribution.h"
#include "sdk/http/http_client.h"
#include "sdk/settings/service_settings.h"

namespace sdk {

struct AccessToken {
  std::string userId;
  std::vector<std::string> permissions;
  Secret token;
};

// The answer of a graph request: its fields, or an error.
struct GraphResult {
  std::map<std::string, std::string> result;
  std::string error;
};

// The social network's SDK. Every callback runs on the main thread.
class SocialSignIn {
 public:
  virtual ~SocialSignIn() = default;
  virtual bool IsInitialized() const = 0;
  // `hideGame(false)` while the network's own screens cover the game, `hideGame(true)` after.
  virtual void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> hideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, double value, const EventParameters& parameters) = 0;
  // `done(loggedIn)`.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(bool loggedIn)> done) = 0;
  // The signed-in user's token; none before a login.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  // The user's name: {"name": ...}.
  virtual void RequestName(std::function<void(const GraphResult&)> done) = 0;
};

// The default: the profile and the login's outcome from SignInSettings, the game hidden while
// "logging in"; app events go to the attribution service's event file. With sign_in.graph_url set
// the name comes from GET {graph_url}/me?fields=name with the token as a bearer.
class LocalSocialSignIn : public SocialSignIn {
 public:
  LocalSocialSignIn(engine::MainThreadDispatcher& mainThread, Attribution& attribution, HttpClient& http,
                    SignInSettings settings);

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> hideGame) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, double value, const EventParameters& parameters) override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(bool loggedIn)> done) override;
  std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
  void RequestName(std::function<void(const GraphResult&)> done) override;

 private:
  engine::MainThreadDispatcher& mainThread_;
  Attribution& attribution_;
  HttpClient& http_;
  SignInSettings settings_;
  bool initialized_ = false;
  std::function<void(bool)> hideGame_;
  std::optional<AccessToken> token_;
};

// The games service (manual sign-in, the player's name and id).
const char* ToString(SignInStatus status);

class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual void Activate() = 0;
  // `done` on the main thread.
  virtual void ManuallyAuthenticate(std::function<void(SignInStatus)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string GetUserDisplayName() const = 0;
  virtual std::string GetUserId() const = 0;
};

// The default: the outcome and the player from GamesSettings.
class LocalGamesService : public GamesService {
 public:
  LocalGamesService(engine::MainThreadDispatcher& mainThread, GamesSettings settings)
      : mainThread_(mainThread), settings_(std::move(settings)) {}
  void Activate() override { activated_ = true; }
  void ManuallyAuthenticate(std::function<void(SignInStatus)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string GetUserDisplayName() const override { return authenticated_ ? settings_.userName : ""; }
  std::string GetUserId() const override { return authenticated_ ? settings_.userId : ""; }

 private:
  engine::MainThreadDispatcher& mainThread_;
  GamesSettings settings_;
  bool activated_ = false;
  bool authenticated_ = false;
};

}  // namespace sdk
