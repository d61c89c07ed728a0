#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/attribution/event_file_attribution.h"
#include "sdk/http/curl_http_client.h"
#include "sdk/signin/social_sign_in.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/test_world.h"
#include "tests/sdk/fake_server.h"

namespace sdk {
namespace {

using Strings = std::vector<std::string>;

HttpSettings OnlineSettings() {
  HttpSettings http;
  http.online = true;
  return http;
}

// A sign-in over an offline client and an in-memory event file; what reached the game is traced.
struct SignIn {
  engine::testing::TestWorld tw;
  EventFileAttribution events{std::nullopt, "install"};
  std::unique_ptr<HttpClient> http;
  Strings trace;
  LocalSocialSignIn social;

  // Online: libcurl, for a graph URL on this machine.
  explicit SignIn(SignInSettings settings, bool online = false)
      : http(online ? std::unique_ptr<HttpClient>(new CurlHttpClient(tw->dispatcher(), OnlineSettings()))
                    : std::unique_ptr<HttpClient>(new OfflineHttpClient)),
        social(tw->dispatcher(), events, *http, std::move(settings)) {
    social.Init([this] { trace.push_back(social.IsInitialized() ? "init" : "init failed"); },
                [this](bool shown) { trace.push_back(shown ? "shown" : "hidden"); });
    tw->dispatcher().Drain();
  }
  void Login() {
    social.LogInWithReadPermissions({"public_profile", "email"},
                                    [this](bool in) { trace.push_back(in ? "logged in" : "not logged in"); });
    tw->dispatcher().Drain();
  }
  void Name() {
    bool done = false;
    social.RequestName([&](const GraphResult& r) {
      trace.push_back(r.error.empty() ? "name " + r.result.at("name") : "no name");
      done = true;
    });
    ASSERT_TRUE(engine::testing::AwaitUntil(tw.world(), [&] { return done; }));
  }
};

TEST(LocalSocialSignInTest, LoginsAndNamesAsTheSettingsSay) {
  struct Case {
    const char* what;
    SignInSettings settings;
    Strings trace;
  };
  SignInSettings ok;
  ok.userName = "Mai";
  SignInSettings cancel = ok;
  cancel.outcome = SignInSettings::Outcome::Cancel;
  SignInSettings initFails = ok;
  initFails.initFails = true;
  SignInSettings nameFails = ok;
  nameFails.nameFails = true;
  const Case cases[] = {
      {"success", ok, {"init", "hidden", "shown", "logged in", "name Mai"}},
      {"cancel", cancel, {"init", "hidden", "shown", "not logged in", "no name"}},
      {"failed init", initFails, {"init failed", "hidden", "shown", "not logged in", "no name"}},
      {"failed name request", nameFails, {"init", "hidden", "shown", "logged in", "no name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SignIn s(c.settings);
    s.Login();
    s.Name();
    EXPECT_EQ(s.trace, c.trace);
    EXPECT_EQ(s.social.CurrentAccessToken().has_value(), c.trace[3] == "logged in");
  }
}

TEST(LocalSocialSignInTest, TheGraphNameRequestSendsTheTokenAsABearer) {
  std::string auth, path;
  testing::FakeServer server([&](const httplib::Request& req, httplib::Response& res) {
    auth = req.get_header_value("Authorization");
    path = req.path + "?" + req.get_param_value("fields");
    res.set_content(R"({"name": "From Graph"})", "application/json");
  });
  SignInSettings settings;
  settings.graphUrl = server.url();
  settings.token = Secret("t0k");
  SignIn s(settings, true);
  s.Login();
  s.Name();
  EXPECT_EQ(s.trace.back(), "name From Graph");
  EXPECT_EQ(auth, "Bearer t0k");
  EXPECT_EQ(path, "/me?name");
}

TEST(LocalGamesServiceTest, ManualSignInGivesTheStatusAndThePlayer) {
  engine::testing::TestWorld tw;
  for (SignInStatus status : {SignInStatus::Success, SignInStatus::Canceled}) {
    GamesSettings settings;
    settings.status = status;
    settings.userName = "Mai";
    LocalGamesService games(tw->dispatcher(), settings);
    std::string seen;
    games.ManuallyAuthenticate([&](SignInStatus s) { seen = ToString(s); });
    tw->dispatcher().Drain();
    EXPECT_EQ(seen, "InternalError") << "not activated";
    games.Activate();
    games.ManuallyAuthenticate([&](SignInStatus s) { seen = ToString(s); });
    tw->dispatcher().Drain();
    EXPECT_EQ(seen, ToString(status));
    EXPECT_EQ(games.GetUserDisplayName(), status == SignInStatus::Success ? "Mai" : "");
  }
}

TEST(LocalGamesServiceTest, WithoutANameSetTheLocalPlayerIsPlayer) {
  engine::testing::TestWorld tw;
  LocalGamesService games(tw->dispatcher(), GamesSettings{});
  games.Activate();
  games.ManuallyAuthenticate([](SignInStatus) {});
  tw->dispatcher().Drain();
  EXPECT_EQ(games.GetUserDisplayName(), "Player");
}

}  // namespace
}  // namespace sdk
