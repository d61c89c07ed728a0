/*
 * Supplies the world in which the log manager is tested: scripted HTTP answers, an in-memory
 * database, an attribution recorder, and fixed device data and clock. Start installs either these
 * or the real services and then activates the manager; the other start helpers build on it. The
 * database and the recorder write to one trace, so a test can check the order of calls across
 * both.
 */
#include "tests/game/services/data_log_fixture.h"

#include <chrono>
#include <thread>

namespace game::testing {

// Answers by exact URL with a task that is already finished. The URL is noted first, so requests
// that fail are listed too; one with no scripted answer fails like an unreachable host.
sdk::Task<sdk::HttpResponse> FakeHttp::Send(sdk::HttpRequest request) {
  asked.push_back(request.url);
  auto it = answers.find(request.url);
  if (it == answers.end()) return sdk::Task<sdk::HttpResponse>::Failed("GET " + request.url + ": Couldn't connect");
  if (!it->second.failure.empty()) return sdk::Task<sdk::HttpResponse>::Failed(it->second.failure);
  return sdk::Task<sdk::HttpResponse>::Completed({it->second.status, it->second.body});
}

sdk::Task<sdk::DependencyStatus> FakeDatabase::CheckDependenciesAsync() {
  return sdk::Task<sdk::DependencyStatus>::Completed(status);
}

sdk::Task<void> FakeDatabase::Set(const sdk::DatabasePath& path, sdk::DatabaseValue value) {
  const std::string joined = sdk::JoinPath(path);
  // The path runs root, number, date, kind, key, so index 3 is the kind and a path needs at least
  // four parts. Tracing comes before the failure check, so a failed write is traced but not
  // stored.
  if (trace) trace->push_back("record " + path[3]);
  if (!failWith.empty()) return sdk::Task<void>::Failed(failWith);
  writes.push_back({joined, std::move(value)});
  return sdk::Task<void>::Completed();
}

sdk::Task<void> FakeDatabase::Update(const sdk::DatabasePath&, sdk::DatabaseValue) {
  return sdk::Task<void>::Failed("not used");
}

sdk::Task<sdk::DataSnapshot> FakeDatabase::Get(const sdk::DatabasePath&, const sdk::QuerySpec&) {
  return sdk::Task<sdk::DataSnapshot>::Failed("not used");
}

void TracingAttribution::Emit(sdk::EventRecord record) {
  std::string line = record["call"].get<std::string>();
  // Only some calls have a name: an event gives "send_event open_app", an ad revenue just
  // "log_ad_revenue".
  if (record.contains("name")) line += " " + record["name"].get<std::string>();
  trace_.push_back(line);
  records.push_back(std::move(record));
}

DataLogWorld::DataLogWorld() {
  settings.dataDir = dir.path();
  tw->assets().Register("User", [] { return std::make_unique<UserDataScriptableObject>(); });
  tw->assets().Register("Money", [] {
    auto m = std::make_unique<MoneyDisplayData>();
    m->cashPrefKey = "cash";
    m->coinPrefKey = "coin";
    return m;
  });
  user = tw->assets().Load<UserDataScriptableObject>("User");
  money = tw->assets().Load<MoneyDisplayData>("Money");
  // These values turn up unchanged in the expected records and keys, so changing one here breaks
  // the tests that compare them.
  tw->application().deviceUniqueIdentifier = "a1b2c3d4e5";
  tw->application().systemLanguage = SystemLanguage::Japanese;
  tw->application().version = "1.2.3";
  tw->application().operatingSystem = "Linux 6.1";
  tw->application().deviceName = "bench";
  tw->application().deviceModel = "x86_64";
  tw->application().identifier = "com.ondrel.kerbsprint";
  tw->application().productName = "Kerb Sprint";
  // 2026-12-30 09:15:20 UTC, so 16:15:20 in UTC+7.
  tw.clock().Set(DateTime{2026, 12, 30, 9, 15, 20, 0, DateTimeKind::Utc});
}

// Meant to be called once per world, since it moves the owned fakes into the services. Changes to
// settings have to come before it.
void DataLogWorld::Start() {
  sdk::Services& services = sdk::Services::Of(tw.world());
  services.Configure(settings);
  if (realServices) {
    // The fakes are not installed on this path, so the pointers to them are cleared; helpers that
    // read attribution cannot be used.
    http = nullptr;
    adId = nullptr;
    attribution = nullptr;
  } else {
    // Ownership passes to the services, while the raw pointer kept by the fixture lets tests go on
    // scripting the fake.
    services.UseHttp(std::move(ownHttp));
    if (useFakeDatabase) {
      database->trace = &trace;
      services.UseDatabase(database);
    }
    services.UseAdvertisingId(std::move(ownAdId));
    services.UseAttribution(std::move(ownAttribution));
  }
  GameObject* go = GameObject::Create("DataLog");
  // Inactive until both data assets are assigned, so the manager does not start without them.
  go->SetActive(false);
  log = go->AddComponent<DataLogManager>();
  log->UserDataValue = user;
  log->MoneyDisplayValue = money;
  go->SetActive(true);
  tw.Step();
}

bool DataLogWorld::StartWithDatabase() {
  Start();
  return RunUntil([&] { return static_cast<bool>(log->DBreference); });
}

// IP 203.0.113.7 in VN, the advertising id answered, top level 12, 3 buildings, 3000 cash, 45 coins.
void DataLogWorld::StartKnownPlayer() {
  settings.lookups = {"http://ip.test/", "http://geo.test"};
  http->answers["http://ip.test/"] = {200, "203.0.113.7"};
  http->answers["http://geo.test/line/203.0.113.7"] = {200, "success\nViet Nam\nVN"};
  tw->prefs().SetInt("Top level", 12);
  tw->prefs().SetInt("BuildingCount", 3);
  money->cash = 3000;
  money->coin = 45;
  // Equal to the current cash, so a test that changes cash gets a difference measured from 3000.
  money->beforeCash = 3000;
  money->beforeCoin = 45;
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(StartWithDatabase());
  // The advertising id is answered only after the start, and the following frame lets the manager
  // pick it up.
  adId->source.Resolve({"38400000-8cf0-11bd-b23e-10b96e40000d", false, ""});
  tw.Step();
  // Clears the time gathered during the start frames, so records expect a total online time of
  // exactly "0".
  log->time = 0;
}

// Steps frames until the condition holds or the wall-clock limit passes. The condition is tested
// before the limit, so one that already holds costs no frame and the result of the last step still
// counts. The short sleep gives other threads time to deliver.
bool DataLogWorld::RunUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    tw.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// Searches from the newest record back. The pointer refers into the vector, so it must not be used
// after another event is sent.
const sdk::EventRecord* DataLogWorld::LastEvent(const std::string& name) const {
  for (auto it = attribution->records.rbegin(); it != attribution->records.rend(); ++it) {
    if (it->contains("name") && (*it)["name"] == name) return &*it;
  }
  return nullptr;
}

std::vector<std::string> DataLogWorld::EventNames() const {
  std::vector<std::string> names;
  for (const auto& r : attribution->records) {
    // Revenue calls have no name and are left out.
    if (r["call"] == "send_event") names.push_back(r["name"].get<std::string>());
  }
  return names;
}

Strings DataLogWorld::FieldNames(const sdk::DatabaseValue& record) {
  Strings names;
  for (const auto& [key, value] : record.items()) names.push_back(key);
  return names;
}

const FakeDatabase::Written* DataLogWorld::Written(const std::string& kind) const {
  for (auto it = database->writes.rbegin(); it != database->writes.rend(); ++it) {
    // The slashes make the kind match a whole path segment, so "flow" would not find "money_flow".
    // As with LastEvent, a later write can invalidate the pointer.
    if (it->path.find("/" + kind + "/") != std::string::npos) return &*it;
  }
  return nullptr;
}

}  // namespace game::testing
