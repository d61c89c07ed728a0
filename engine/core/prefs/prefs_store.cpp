/*
 * Holds typed preferences in a map that the getters and setters work on; the disk is touched only
 * by loading and Save. The setters go through Set, which raises dirty_ only for a real change, and
 * Save does nothing while it is down. An in-memory store keeps its last saved state in a second
 * map in place of the file. When loading finds a file it may not read, or a damaged one it cannot
 * move aside, it sets saveBlocked_: the session runs on defaults and Save refuses to overwrite
 * that file.
 */
#include "engine/core/prefs/prefs_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/prefs/prefs_codec.h"
#include "engine/core/prefs/safe_file.h"

namespace engine {

namespace fs = std::filesystem;

static_assert(sizeof(int) == sizeof(std::int32_t), "GetInt/SetInt promise 32-bit values");

namespace {

// A key held under another type reads as absent: after SetFloat("a", 1), GetInt("a", 5) returns 5.
template <typename T>
const T* Find(const PrefsValues& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Bitwise for floats, so NaN counts as unchanged and -0 as a change.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // Int 1 and float 1.0 count as different. The test also guards the std::get below, which throws
  // when the other value holds another type.
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    return std::memcmp(fa, &fb, sizeof(float)) == 0;
  }
  return a == b;
}

}  // namespace

// Only the address of the log is kept, so the sink has to outlive the store.
PrefsStore::PrefsStore(std::filesystem::path path, bool fileBacked, LogSink& log)
    : path_(std::move(path)), fileBacked_(fileBacked), log_(&log) {}

PrefsStore PrefsStore::FileBacked(std::filesystem::path path, LogSink& log) {
  PrefsStore store(std::move(path), true, log);
  // Loaded before the store is handed out, so the first getter already sees the file's values. A
  // failed load is logged and yields an empty store, not an error.
  store.Load();
  return store;
}

PrefsStore PrefsStore::InMemory(LogSink& log) { return PrefsStore({}, false, log); }

int PrefsStore::GetInt(std::string_view key, int def) const {
  const auto* value = Find<std::int32_t>(values_, key);
  return value ? *value : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
  const auto* value = Find<float>(values_, key);
  return value ? *value : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string def) const {
  const auto* value = Find<std::string>(values_, key);
  return value ? *value : def;
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, std::int32_t{value}); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void PrefsStore::Set(std::string_view key, PrefsValue value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (!SameValue(it->second, value)) {
    // Replaces the type along with the value when they differ in type.
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PrefsStore::Save() {
  // Comes before the blocked check, so a blocked store without changes also reports success.
  if (!dirty_) return true;
  if (!fileBacked()) {
    // saved_ plays the part of the file; SimulateKill goes back to it.
    saved_ = values_;
    dirty_ = false;
    ++writes_;
    return true;
  }
  if (saveBlocked_) {
    log_->Error("prefs: not saving " + path_.string() + ": " + blockedBecause_);
    return false;
  }
  std::string error;
  // On failure dirty_ stays set, so the next Save tries again with the values of that moment.
  if (!WriteFileAtomically(path_, EncodePrefs(values_), error)) {
    log_->Error("prefs: save failed: " + error);
    return false;
  }
  dirty_ = false;
  ++writes_;
  return true;
}

// Drops whatever was not saved, as the end of the process would: set 1, Save, set 2, and the key
// reads 1 again.
void PrefsStore::SimulateKill() {
  if (fileBacked()) {
    Load();
  } else {
    values_ = saved_;
    dirty_ = false;
  }
}

void PrefsStore::Load() {
  // SimulateKill runs this on a store in use, so old values and an old block are cleared first.
  // The early returns below then leave an empty map, and the getters answer with their defaults.
  values_.clear();
  dirty_ = false;
  saveBlocked_ = false;

  std::error_code ec;
  // What a save killed between writing and renaming leaves behind; the file itself is intact.
  fs::path temp = path_;
  temp += ".tmp";
  // symlink_status does not follow links, so a link of that name is left alone. The warning
  // appears only if the removal worked.
  if (fs::is_regular_file(fs::symlink_status(temp, ec)) && fs::remove(temp, ec)) {
    log_->Warning("prefs: removed " + temp.string() + ", left by a save that did not finish");
  }
  const std::filesystem::file_status status = std::filesystem::status(path_, ec);
  // A missing file is an ordinary first start and is not logged. This test must precede the one on
  // ec, which can be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (ec) {
    log_->Error("prefs: cannot inspect " + path_.string() + ": " + ec.message() + "; using defaults");
    return;
  }
  if (!std::filesystem::is_regular_file(status)) {
    // Not something we wrote (a folder, say): leave it alone; saves will fail and say so.
    log_->Error("prefs: " + path_.string() + " is not a regular file; using defaults");
    return;
  }

  // Asked before opening because a failed ifstream does not tell why, and a failed open below gets
  // the file moved aside as damaged.
  if (::access(path_.c_str(), R_OK) != 0 && errno == EACCES) {
    // Not damage: the player's file is there, we may not read it. Leave it as it is.
    saveBlocked_ = true;
    blockedBecause_ = "it cannot be read (permission denied), so it is left as it is";
    log_->Error("prefs: cannot read " + path_.string() +
                " (permission denied); leaving it untouched, running on defaults kept in memory");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  std::string text;
  if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    SetAsideDamagedFile("cannot be read");
    return;
  }
  std::string error;
  std::vector<std::string> dropped;
  std::optional<PrefsValues> decoded = DecodePrefs(text, error, dropped);
  if (!decoded) {
    SetAsideDamagedFile("is corrupt (" + error + ")");
    return;
  }
  // Dropping a key does not raise dirty_, so the entry stays in the file until a later change
  // makes Save rewrite it.
  for (const std::string& entry : dropped) {
    log_->Warning("prefs: " + path_.string() + ": " + entry + "; that key is dropped, the others are kept");
  }
  values_ = std::move(*decoded);
}

void PrefsStore::SetAsideDamagedFile(const std::string& reason) {
  std::string error;
  // A successful move frees the path, so later saves work normally. If it fails, saving is
  // blocked, since a save would replace the only copy of the damaged file.
  const std::optional<std::filesystem::path> movedTo = MoveAside(path_, ".corrupt", error);
  if (movedTo) {
    log_->Error("prefs: " + path_.string() + " " + reason + "; moved to " + movedTo->string() +
                ", using defaults");
  } else {
    saveBlocked_ = true;
    blockedBecause_ = "it holds a damaged file that could not be moved aside";
    log_->Error("prefs: " + path_.string() + " " + reason + "; " + error + ", using defaults");
  }
}

}  // namespace engine
