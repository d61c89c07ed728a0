/*
 * Runs the Facebook sign-in component against local sign-in settings and checks what it does in
 * which order. A single trace takes the registration event, whether the game was paused, and the
 * profile name after each frame, so one comparison covers the whole sequence. The settings choose
 * the outcome: success, cancel, failed start of the SDK or failed name request. A second test
 * counts the activation events that two components write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/data_log_manager.h"
#include "game/services/facebook_login.h"
#include "sdk/attribution/event_file_attribution.h"
#include "sdk/services.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Start and Update are emptied so that no analytics start-up adds to the trace. The trace pointer
// must be set before a sign-in succeeds, since registration writes through it.
class TracingLog : public DataLogManager {
 public:
  Strings* trace = nullptr;
  void SendRegistrationEvent(const std::string& channel) override { trace->push_back("registration " + channel); }

 protected:
  void Start() override {}
  void Update() override {}
};

// The sign-in component over the local profile; registration and the name are traced in order.
struct Login {
  // Declared first, so the world outlives the members that refer to it.
  engine::testing::TestWorld tw;
  Ref<UserDataScriptableObject> user;
  FacebookLogin* login = nullptr;
  Strings trace;

  explicit Login(sdk::SignInSettings settings) {
    sdk::ServiceSettings s;
    s.signIn = std::move(settings);
    // The settings go in before the component exists, because its start-up already uses the
    // sign-in service.
    sdk::Services::Of(tw.world()).Configure(s);
    tw->assets().Register("User", [] { return std::make_unique<UserDataScriptableObject>(); });
    user = tw->assets().Load<UserDataScriptableObject>("User");
    user->RankingName = "before";
    GameObject::Create("DataLog")->AddComponent<TracingLog>()->trace = &trace;
    GameObject* go = GameObject::Create("FB");
    // Kept inactive until UserDataValue is assigned, so the component first wakes with its profile
    // in place.
    go->SetActive(false);
    login = go->AddComponent<FacebookLogin>();
    login->UserDataValue = user;
    go->SetActive(true);
    tw.Step();
  }
  void Run() {
    login->FBLogin();
    // A time scale of zero is how the game pauses while the sign-in dialog covers it.
    trace.push_back(Time::timeScale() == 0 ? "hidden" : "shown");
    // One entry per frame shows when the name arrives: on success it is still "before" after the
    // first frame and "Mai" from the second.
    for (int i = 0; i < 3; ++i) {
      tw.Step();
      trace.push_back("name " + user->RankingName);
    }
  }
};

TEST(FacebookLoginTest, ASignInRegistersThenTakesTheNameAndSavesIt) {
  struct Case {
    const char* what;
    sdk::SignInSettings settings;
    Strings trace;
    const char* logged;
  };
  sdk::SignInSettings ok;
  ok.userName = "Mai";
  sdk::SignInSettings cancel = ok;
  cancel.outcome = sdk::SignInSettings::Outcome::Cancel;
  sdk::SignInSettings initFails = ok;
  initFails.initFails = true;
  sdk::SignInSettings nameFails = ok;
  nameFails.nameFails = true;
  const Case cases[] = {
      {"success", ok, {"hidden", "registration Facebook", "name before", "name Mai", "name Mai"}, "Login with FB"},
      {"cancel", cancel, {"hidden", "name before", "name before", "name before"}, "User cancelled login"},
      {"failed init", initFails, {"hidden", "name before", "name before", "name before"},
       "Failed to Initialize the Facebook SDK"},
      {"failed name request", nameFails, {"hidden", "registration Facebook", "name before", "name before", "name before"},
       "name request failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Login l(c.settings);
    l.Run();
    EXPECT_EQ(l.trace, c.trace);
    EXPECT_EQ(Time::timeScale(), 1) << "shown again";
    EXPECT_TRUE(l.tw.log().Contains(c.logged));
    // The kill drops whatever was not yet saved, so the name is found afterwards only if the
    // component saved it itself. The cases that never reach "name Mai" must have stored nothing.
    l.tw.SimulateKill();
    EXPECT_EQ(Prefs::GetString("Ranking Name", "none"), c.trace.back() == "name Mai" ? "Mai" : "none");
  }
}

TEST(FacebookLoginTest, ALaterComponentActivatesTheStartedSdk) {
  Login l({});
  GameObject::Create("FB2")->AddComponent<FacebookLogin>();
  // Lines() belongs to the event-file implementation, hence the cast and the null check.
  auto* events = dynamic_cast<sdk::EventFileAttribution*>(&sdk::Services::Current().attribution());
  ASSERT_NE(events, nullptr);
  int activations = 0, opens = 0;
  for (const std::string& line : events->Lines()) {
    // Each comparison adds one for a line that holds the text.
    activations += line.find("fb_mobile_activate_app") != std::string::npos;
    opens += line.find("open_app") != std::string::npos;
  }
  EXPECT_EQ(activations, 3) << "the first's activation after its init, the second's and its app event";
  EXPECT_EQ(opens, 1);
}

}  // namespace
}  // namespace game
