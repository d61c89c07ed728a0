// ks_services: runs the local REST server, and shows what the game stored on this machine (the
// company log in the local database, the event file).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/run_identity.h"
#include "engine/core/prefs/prefs_path.h"
#include "engine/core/world/world.h"
#include "game/services/rank_manager.h"
#include "sdk/attribution/event_file_attribution.h"
#include "sdk/database/sqlite_store.h"
#include "sdk/server/local_server.h"
#include "sdk/services.h"
#include "sdk/settings/service_settings.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: ks_services [--services FILE] serve\n"
               "       ks_services [--services FILE] log [--date dd_MM_yyyy] [--kind KIND]\n"
               "       ks_services [--services FILE] events\n"
               "       ks_services [--services FILE] leaderboard\n"
               "       ks_services [--services FILE] seed N\n"
               "  serve       the REST database (over the local database file) and the two lookups on\n"
               "              server.host:server.port, until interrupted; database.token is checked when set\n"
               "  log         the company log records stored in the local database, one per line:\n"
               "              version/date/kind/key and the record's fields in their order\n"
               "  events      the lines of the event file\n"
               "  leaderboard the board as the game reads it, highest first: rank, name, country, points\n"
               "  seed N      adds N made-up entries to the board (1 to 1000000)\n"
               "  --services  the settings file the game runs with (default: all offline, the game's\n"
               "              data directory)\n"
               "Exit status: 0 when done, 1 when a file can't be read or the server can't start, 2 on a\n"
               "usage error.\n");
}

// Shared by the signal handler, which sets it, and the waiting loop in Serve, which polls it.
std::atomic<bool> stopRequested{false};

// Does no more than store the flag, since very little is allowed inside a signal handler; the
// server is stopped later by Serve in normal code.
void RequestStop(int) { stopRequested = true; }

// The game's own data directory when the settings name none.
std::filesystem::path DataDir(const sdk::ServiceSettings& settings) {
  if (settings.dataDir) return *settings.dataDir;
  const engine::RunIdentity game = app::KerbSprintIdentity();
  // DefaultPrefsPath is asked for the prefs file, and parent_path() takes the directory that holds
  // it.
  return engine::DefaultPrefsPath(game.dataFolder, game.dataDirVariable).parent_path();
}

// Both the database and the event file are located this way, so serve, log and events agree on the
// directory whether or not the settings name one.
std::optional<std::filesystem::path> DataFile(const sdk::ServiceSettings& settings, const std::filesystem::path& file) {
  return sdk::ServiceSettings::Under(DataDir(settings), file);
}

// Prints the reason itself when the store can't be opened, so callers only test for null and
// return 1.
std::shared_ptr<sdk::SqliteStore> OpenStore(const sdk::ServiceSettings& settings) {
  const std::string file = DataFile(settings, settings.database.file)->string();
  std::string error;
  std::shared_ptr<sdk::SqliteStore> store = sdk::SqliteStore::Open(file, &error);
  if (!store) std::fprintf(stderr, "ks_services: %s: %s\n", file.c_str(), error.c_str());
  return store;
}

int Serve(const sdk::ServiceSettings& settings) {
  std::shared_ptr<sdk::SqliteStore> store = OpenStore(settings);
  if (!store) return 1;
  sdk::LocalServer server(store, {settings.server.host, settings.server.port, settings.server.country,
                                  settings.database.token});
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "ks_services: %s\n", error.c_str());
    return 1;
  }
  std::printf("ks_services: serving %s on %s%s\n", store->file().c_str(), server.url().c_str(),
              settings.database.token.empty() ? "" : " (token checked)");
  // Output to a pipe or file is buffered, and the wait below may last for hours; without the flush
  // a program that started this one would not see the address.
  std::fflush(stdout);
  // Installed once the server is up, so an interrupt during start-up still ends the program in the
  // default way.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Reached within about 100 ms of a signal, the length of one sleep in the loop.
  server.Stop();
  return 0;
}

// Walks four nested levels, version, day, kind and key, and prints the records at the bottom. An
// empty `date` or `kind` means no filter on that level. Filters compare the exact text, so
// "1_2_2026" does not find "01_02_2026".
int Log(const sdk::ServiceSettings& settings, const std::string& date, const std::string& kind) {
  std::shared_ptr<sdk::SqliteStore> store = OpenStore(settings);
  if (!store) return 1;
  std::string error;
  const sdk::DatabaseValue log = store->Get({"OndrelLog"}, &error);
  // The error text is what tells a failed read from a log that holds nothing: the first is status
  // 1, the second falls through to the next test and prints nothing with status 0.
  if (!error.empty()) {
    std::fprintf(stderr, "ks_services: %s: %s\n", store->file().c_str(), error.c_str());
    return 1;
  }
  if (!log.is_object()) return 0;
  for (const auto& [version, dates] : log.items()) {
    // A value that is not an object has no level below it to walk, so it is passed over; the same
    // test guards the two levels further down.
    if (!dates.is_object()) continue;
    for (const auto& [day, kinds] : dates.items()) {
      if (!date.empty() && day != date) continue;
      if (!kinds.is_object()) continue;
      for (const auto& [kindName, records] : kinds.items()) {
        if (!kind.empty() && kindName != kind) continue;
        if (!records.is_object()) continue;
        for (const auto& [key, record] : records.items()) {
          // dump() without an indent keeps the record on one line, which the one-record-per-line
          // output depends on.
          std::printf("%s/%s/%s/%s %s\n", version.c_str(), day.c_str(), kindName.c_str(), key.c_str(),
                      record.dump().c_str());
        }
      }
    }
  }
  return 0;
}

int Events(const sdk::ServiceSettings& settings) {
  const std::optional<std::filesystem::path> file = DataFile(settings, settings.attribution.file);
  for (const std::string& line : sdk::ReadEventFile(*file)) std::printf("%s\n", line.c_str());
  return 0;
}

// The game's database, local or REST as the settings say, in a World of its own.
struct Board {
  // Declared before `root` so that it is built first and destroyed last: `root` refers to the
  // database held by this World's services.
  engine::World world;
  sdk::DatabaseReference root;
  explicit Board(sdk::ServiceSettings settings) : world(Config()) {
    // The directory is fixed in the Board's own copy before Configure takes it, so the services
    // use the same directory as the commands that open the files directly.
    settings.dataDir = DataDir(settings);
    sdk::Services::Of(world).Configure(std::move(settings));
    root = sdk::DatabaseReference(sdk::Services::Of(world).database());
  }
  // Static because it runs in the initialiser list, before the Board has any members built.
  static engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.echoLog = false;
    return config;
  }
  // Drains the World's dispatcher until the task is done.
  template <class T>
  bool Wait(const sdk::Task<T>& task) {
    // Gives up after 60000 rounds, which at 1 ms of sleep each is a minute or somewhat more. The
    // second isDone test avoids a sleep when the drain has just finished the task.
    for (int i = 0; i < 60000 && !task.isDone(); ++i) {
      world.dispatcher().Drain();
      if (!task.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!task.isDone()) std::fprintf(stderr, "ks_services: the database did not answer\n");
    else if (!task.ok()) std::fprintf(stderr, "ks_services: %s\n", task.error().c_str());
    return task.ok();
  }
};

int Leaderboard(const sdk::ServiceSettings& settings) {
  Board board(settings);
  // The query and the decoding into ranks are the game's own functions, so the order shown follows
  // the game's rules. The value may be read only after Wait has returned true.
  sdk::Task<sdk::DataSnapshot> read = game::BoardQuery(board.root).GetValueAsync();
  if (!board.Wait(read)) return 1;
  int n = 0;
  for (const game::Rank& r : game::BoardRanks(read.value())) {
    // The rank is the position in the list, so entries with equal points still get different
    // numbers.
    std::printf("%d\t%s\t%s\t%s\n", ++n, r.name.c_str(), r.country.c_str(), r.point.c_str());
  }
  return 0;
}

// Builds all entries in memory and sends them as one update. Run has already limited `count` to 1
// to 1000000.
int Seed(const sdk::ServiceSettings& settings, long long count) {
  Board board(settings);
  static const char* countries[] = {"VN", "TH", "US", "JP", "BR", "DE"};
  sdk::DatabaseValue entries = sdk::DatabaseValue::object();
  // A reference into `entries`, so it must not be used once `entries` has been moved into the
  // update.
  auto& fields = entries.get_ref<sdk::DatabaseValue::object_t&>();
  // Keys after those already there, so that seeding again adds.
  sdk::Task<sdk::DataSnapshot> existing = board.root.Child("Leaderboard").GetValueAsync();
  if (!board.Wait(existing)) return 1;
  // Counts all entries on the board, not only those seeded before. With 10 there and a count of 3,
  // the new keys are seed10, seed11 and seed12.
  const std::size_t first = existing.value().ChildrenCount();
  for (long long i = 0; i < count; ++i) {
    // All varying fields derive from n, so the same n gives the same entry. For n = 10 the country
    // is index 10 % 6 = 4, "BR", the cash is 79190, and the points are 1047290 % 1000003 = 47287.
    const std::size_t n = first + static_cast<std::size_t>(i);
    const std::string id = "seed" + std::to_string(n);
    // Each key is new: appended without the object's scan of the keys before it.
    fields.emplace_back(id, sdk::DatabaseValue{{"UserID", id},
                                               {"RankingName", "Player " + std::to_string(n)},
                                               {"Country", countries[n % 6]},
                                               {"Coin", 0},
                                               {"Cash", static_cast<long long>((n * 7919) % 100000)},
                                               {"DateTime", "2026-01-01 00:00:00"},
                                               {"RankingPoint", static_cast<long long>((n * 104729) % 1000003)}});
  }
  if (!board.Wait(board.root.Child("Leaderboard").UpdateChildrenAsync(std::move(entries)))) return 1;
  std::printf("ks_services: added %lld entries\n", count);
  return 0;
}

// Reads the whole command line before it acts, then loads the settings and starts the chosen
// command. The return value is the exit status.
int Run(int argc, char** argv) {
  std::optional<std::filesystem::path> settingsFile;
  std::string command, date, kind, count;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i on to the option's value and stores it. A missing or empty value returns false, and
    // the argument then falls through to the later branches, which normally end in the usage
    // error. The branches for --date and --kind have empty bodies because this call has already
    // done their work.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return !out.empty();
    };
    std::string text;
    if (arg == "--services" && value(text)) {
      settingsFile = text;
    } else if (arg == "--date" && command == "log" && value(date)) {
    } else if (arg == "--kind" && command == "log" && value(kind)) {
    } else if (command == "seed" && count.empty()) {
      // Once seed has been read, the next argument is taken as the count even if it looks like an
      // option, so "seed -5" gets the message about the range instead of the general usage.
      count = arg;
    } else if (command.empty() && (arg == "serve" || arg == "log" || arg == "events" || arg == "leaderboard" || arg == "seed")) {
      // --date and --kind are recognised only after this has stored "log": "log --date 01_02_2026"
      // works, while the option placed before the command is a usage error.
      command = arg;
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      PrintUsage(stderr);
      return 2;
    }
  }
  if (command.empty()) {
    PrintUsage(stderr);
    return 2;
  }
  sdk::ServiceSettings settings;
  if (settingsFile) settings = sdk::LoadServiceSettings(*settingsFile);
  if (command == "serve") return Serve(settings);
  if (command == "log") return Log(settings, date, kind);
  if (command == "leaderboard") return Leaderboard(settings);
  if (command == "seed") {
    char* end = nullptr;
    const long long n = std::strtoll(count.c_str(), &end, 10);
    // *end refuses trailing text such as "12x". A number too big for long long comes back from
    // strtoll as the largest value, which the upper bound then refuses.
    if (count.empty() || *end || n < 1 || n > 1000000) {
      std::fprintf(stderr, "ks_services: seed takes a count from 1 to 1000000, not '%s'\n", count.c_str());
      return 2;
    }
    return Seed(settings, n);
  }
  // The parser accepts five command names and four are handled above, so what is left is events.
  return Events(settings);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    // Exceptions thrown while loading settings or running a command end here as one line and
    // status 1.
    std::fprintf(stderr, "ks_services: %s\n", e.what());
    return 1;
  }
}
