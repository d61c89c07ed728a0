#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log/log.h"
#include "engine/core/prefs/prefs_value.h"

namespace engine {

// Typed key-value store the game keeps its progress in: 32-bit ints, floats
// and strings under arbitrary string keys.
//
// A get of a missing key, or of a key stored with another type, returns the
// default. Changes live in memory until Save(); Save() does nothing when
// nothing changed since the last save or load.
//
// File-backed stores keep a JSON object of key -> {"type", "value"} on disk
// and replace it atomically on save. A file that cannot be read or parsed is
// moved aside to "<path>.corrupt" (or ".corrupt.1", ".corrupt.2", ... so an
// older copy is never overwritten), an error is logged and the store starts
// empty. Text is saved as UTF-8; invalid UTF-8 bytes are written as U+FFFD.
// Non-finite floats are saved as the strings "nan", "inf" and "-inf".
//
// Not thread-safe: used from the main thread.
class PrefsStore {
 public:
  // `log` receives every error and must outlive the store.
  // Loads `path` now; a missing file is an empty store, not an error.
  static PrefsStore FileBacked(std::filesystem::path path, LogSink& log);
  // Nothing touches the disk; Save() only records a snapshot (see SimulateKill).
  static PrefsStore InMemory(LogSink& log);

  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string def = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Returns false, leaving the previous file intact, and logs an error on failure.
  bool Save();

  // Drops every change since the last successful Save(), as if the process had
  // been killed and restarted: in memory it restores the snapshot, on file it
  // reloads from disk.
  void SimulateKill();

  // True when there are changes Save() would write.
  bool dirty() const { return dirty_; }
  // Saves that wrote something since the store was made (a save with nothing to write is none).
  int writes() const { return writes_; }
  bool fileBacked() const { return fileBacked_; }
  // Empty for in-memory stores.
  const std::filesystem::path& path() const { return path_; }

 private:
  PrefsStore(std::filesystem::path path, bool fileBacked, LogSink& log);

  void Set(std::string_view key, PrefsValue value);
  void Load();
  void SetAsideDamagedFile(const std::string& reason);

  std::filesystem::path path_;
  bool fileBacked_;
  LogSink* log_;
  PrefsValues values_;
  // In-memory stores only: the values as of the last Save().
  PrefsValues saved_;
  bool dirty_ = false;
  int writes_ = 0;
  // Set when a damaged file could not be moved aside: saving would destroy it.
  bool saveBlocked_ = false;
  // Also when the file may not be read: saving would replace what the player has.
  std::string blockedBecause_;
};

}  // namespace engine
