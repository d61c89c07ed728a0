/*
 * Brings the analytics manager up and keeps its session values current. Start launches requests
 * for the country, the database and the advertising id that answer later, while the attribution
 * ids and platform fields are set at once. The continuations hold a Ref to the manager and leave
 * if it has gone. DBreference stays empty until the database check passes, and the record writers
 * test it before they write. Update turns frame time into the online-time counter; a focus change
 * either starts a login record or hands the counter and the scene name to LeaveApplication.
 */
#include "game/services/data_log_manager.h"

#include "game/foundation/get_location.h"
#include "game/foundation/helpers.h"
#include "sdk/http/url.h"
#include "sdk/services.h"

namespace game {
namespace {

// Blank or empty text gives "", and whitespace inside the text stays. For " ab\n" the first kept
// index is 1 and the last is 2, so 2 - 1 + 1 = 2 characters remain.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void DataLogManager::Awake() {
  StaticInstance<DataLogManager>::Awake();
  SetWriter(this);
}

void DataLogManager::Start() {
  sdk::Services& services = sdk::Services::Current();
  StartCountryLookup();
  StartDatabase();
  logVersion = "3";
  if (UserDataValue) {
    UserDataValue->RankingName = Prefs::GetString("Ranking Name", "");
    UserDataValue->UserID = SystemInfo::deviceUniqueIdentifier();
  }
  // Without a user data object the device id is used directly, so attribution and analytics still
  // get one and the same id.
  const std::string userId = UserDataValue ? UserDataValue->UserID : SystemInfo::deviceUniqueIdentifier();
  services.attribution().SetCustomerUserId(userId);
  services.attribution().StartAdRevenue();
  services.attribution().SetAnalyticsUserId(userId);
  osPlatform = "Android";
  // The call hands back what AAID already holds, so this assignment changes nothing; the id itself
  // is written by the request's continuation.
  AAID = GetAndroidAdvertiserId();
  IDFV = "null";
  IDFA = "null";
}

void DataLogManager::StartCountryLookup() {
  // The manager may be gone by the time an answer comes.
  Ref<DataLogManager> self(this);
  sdk::Lookups& lookups = sdk::Services::Current().lookups();
  lookups.PublicIp().Then([self, &lookups](const sdk::TaskState<std::string>& reply) {
    DataLogManager* me = self.get();
    if (!me) return;
    if (!reply.ok()) return me->LookupFailed(reply.error());
    // Only an address literal goes into the geolocation URL.
    const std::string ip = Trimmed(reply.value());
    if (!sdk::IsIpLiteral(ip)) return me->LookupFailed("the IP lookup did not answer an IP address");
    me->ipAddress = ip;
    lookups.Geolocation(ip).Then([self](const sdk::TaskState<std::string>& geo) {
      DataLogManager* me = self.get();
      if (!me) return;
      if (!geo.ok()) return me->LookupFailed(geo.error());
      const std::string country = Helpers::ReadLine(geo.value(), 3);
      if (me->UserDataValue) me->UserDataValue->Country = country;
      Debug::Log("Country: " + country);
    });
  });
}

// Common end of both lookup steps. The callers return right after it, so no geolocation answer
// overwrites the language-based country later.
void DataLogManager::LookupFailed(const std::string& reason) {
  Debug::Log("Error" + reason);
  if (UserDataValue) UserDataValue->Country = GetLocation::ToCountryCode(Application::systemLanguage());
}

void DataLogManager::StartDatabase() {
  Ref<DataLogManager> self(this);
  const std::shared_ptr<sdk::RealtimeDatabase>& database = sdk::Services::Current().database();
  // Not owned here: the database goes with its World.
  std::weak_ptr<sdk::RealtimeDatabase> weak = database;
  database->CheckDependenciesAsync().Then([self, weak](const sdk::TaskState<sdk::DependencyStatus>& check) {
    DataLogManager* me = self.get();
    if (!me) return;
    // A check that failed as a task has no status to read, so it counts as UnavailableOther and
    // takes the error path.
    const sdk::DependencyStatus status = check.ok() ? check.value() : sdk::DependencyStatus::UnavailableOther;
    if (status != sdk::DependencyStatus::Available) {
      Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") + sdk::ToString(status));
      return;
    }
    // The lock keeps the database alive for the rest of this block. Null means its owner released
    // it while the check ran, and DBreference then stays empty.
    std::shared_ptr<sdk::RealtimeDatabase> database = weak.lock();
    if (!database) return;
    me->DBreference = sdk::DatabaseReference(database);
    Debug::Log("Firebase initialized " + me->DBreference.ToString());
  });
}

std::string DataLogManager::GetAndroidAdvertiserId() {
  Ref<DataLogManager> self(this);
  sdk::Services::Current().advertisingId().RequestAsync().Then([self](const sdk::TaskState<sdk::AdvertisingIdInfo>& answer) {
    DataLogManager* me = self.get();
    if (!me) return;
    const sdk::AdvertisingIdInfo& info = answer.value();
    me->AAID = answer.ok() && info.error.empty() && !info.trackingLimited ? info.id : std::string();
  });
  return AAID;
}

void DataLogManager::Update() {
  // The fraction stays in `timer`, so short frames add up: three steps of 0.4 give 0.4, 0.8 and
  // 1.2, and `time` reads 0, 0 and 1.
  timer += Time::deltaTime();
  time = static_cast<int>(timer);
}

void DataLogManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    ResumeApplication();
    return;
  }
  Scene* active = Scenes::GetActiveScene();
  LeaveApplication(time, active ? active->name() : std::string());
}

void DataLogManager::ResumeApplication() {
  // The record is built at once, so it carries the reset counter; the next frame recomputes it.
  time = 0;
  if (DBreference) StartCoroutine(SendOndrelLoginLog());
}

std::string DataLogManager::Country() const { return UserDataValue ? UserDataValue->Country : std::string(); }

}  // namespace game
