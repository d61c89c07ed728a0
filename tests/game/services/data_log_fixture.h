#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/services/data_log_manager.h"
#include "sdk/attribution/event_file_attribution.h"
#include "sdk/services.h"
#include "tests/harness/test_world.h"
#include "tests/harness/temp_dir.h"

namespace game::testing {

using Strings = std::vector<std::string>;

// Answers GETs from a table (URL -> reply, or a failure text); notes every URL asked.
class FakeHttp : public sdk::HttpClient {
 public:
  struct Answer {
    Answer() = default;
    Answer(int s, std::string b, std::string f = {}) : status(s), body(std::move(b)), failure(std::move(f)) {}
    int status = 200;
    std::string body;
    std::string failure;  // set: the request fails with it
  };
  std::map<std::string, Answer> answers;
  Strings asked;

  sdk::Task<sdk::HttpResponse> Send(sdk::HttpRequest request) override;
};

// A database that keeps what is set in memory and answers at once, or fails every write.
class FakeDatabase : public sdk::RealtimeDatabase {
 public:
  struct Written {
    std::string path;
    sdk::DatabaseValue value;
  };
  std::vector<Written> writes;
  sdk::DependencyStatus status = sdk::DependencyStatus::Available;
  std::string failWith;  // set: every write fails with it
  Strings* trace = nullptr;

  sdk::Task<sdk::DependencyStatus> CheckDependenciesAsync() override;
  sdk::Task<void> Set(const sdk::DatabasePath& path, sdk::DatabaseValue value) override;
  sdk::Task<void> Update(const sdk::DatabasePath&, sdk::DatabaseValue) override;
  sdk::Task<sdk::DataSnapshot> Get(const sdk::DatabasePath&, const sdk::QuerySpec&) override;
  std::string Describe() const override { return "fake:"; }
};

// An advertising-id service whose answer the test gives.
class FakeAdvertisingId : public sdk::AdvertisingIdService {
 public:
  explicit FakeAdvertisingId(engine::MainThreadDispatcher& mainThread) : source(mainThread) {}
  sdk::Task<sdk::AdvertisingIdInfo> RequestAsync() override {
    ++requests;
    return source.task();
  }
  sdk::TaskSource<sdk::AdvertisingIdInfo> source;
  int requests = 0;
};

// Records attribution calls as "call name" lines into a shared trace, then writes the event file.
class TracingAttribution : public sdk::RecordingAttribution {
 public:
  explicit TracingAttribution(Strings& trace) : RecordingAttribution("1700000000000-1234567890123456789"), trace_(trace) {}
  std::vector<sdk::EventRecord> records;

 protected:
  void Emit(sdk::EventRecord record) override;

 private:
  Strings& trace_;
};

// The analytics manager in a fresh World, with the user data and wallet assets and services the
// test chooses. Nothing starts until Start().
class DataLogWorld {
 public:
  DataLogWorld();

  // Services of the fixture's choosing, then the manager's object; runs its start-up.
  void Start();
  // Start(), then frames until the database check has answered.
  bool StartWithDatabase();
  // Start() with the database, a known IP, country, advertising id, preferences and balances.
  void StartKnownPlayer();
  // Drains the dispatcher until `done` (worker answers come between frames).
  bool RunUntil(const std::function<bool()>& done, double seconds = 5);

  const sdk::EventRecord* LastEvent(const std::string& name) const;
  std::vector<std::string> EventNames() const;
  // Fields of a record as it was written, in order.
  static Strings FieldNames(const sdk::DatabaseValue& record);
  const FakeDatabase::Written* Written(const std::string& kind) const;

  engine::testing::TestWorld tw;
  engine::testing::TempDir dir;
  Strings trace;
  sdk::ServiceSettings settings;
  // Made now, so that a test can set their answers; the services take them in Start().
  std::unique_ptr<FakeHttp> ownHttp = std::make_unique<FakeHttp>();
  std::unique_ptr<FakeAdvertisingId> ownAdId = std::make_unique<FakeAdvertisingId>(tw->dispatcher());
  std::unique_ptr<TracingAttribution> ownAttribution = std::make_unique<TracingAttribution>(trace);
  FakeHttp* http = ownHttp.get();
  FakeAdvertisingId* adId = ownAdId.get();
  TracingAttribution* attribution = ownAttribution.get();
  std::shared_ptr<FakeDatabase> database = std::make_shared<FakeDatabase>();
  bool useFakeDatabase = true;
  // The World's own stand-ins (from `settings`) in place of every fake.
  bool realServices = false;
  UserDataScriptableObject* user = nullptr;
  MoneyDisplayData* money = nullptr;
  DataLogManager* log = nullptr;
};

class DataLogTest : public ::testing::Test, public DataLogWorld {};

}  // namespace game::testing
