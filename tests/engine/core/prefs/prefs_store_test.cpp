/*
 * Drives PrefsStore through its file-backed and in-memory forms, with a new temporary folder and a
 * capturing log for each test. The usual path is to set values on one store, Save, then open
 * another store on the same path, so that the answers come from disk. Damage tests reverse this:
 * they write raw text first, open a store on it, then inspect the folder and the log. Two
 * parameterized suites separate files that are unusable as a whole, which are moved aside, from
 * files with one bad entry, which stay in place. The last tests use SimulateKill to return to the
 * last saved state.
 */
#include "engine/core/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads raw bytes through streambuf iterators, which skip no whitespace. A file that cannot be
// opened gives an empty string rather than an error, so comparing with non-empty text also proves
// that the file exists and is readable.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Sorted because directory_iterator promises no order. It lists names in this folder alone and
// does not descend.
std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Compares representations because == treats 0.0f and -0.0f as equal, which would hide a lost sign
// after a round trip.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a mutable string,
    // and it holds the real folder name only after the call. That is why dir_ is assigned
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "ks_prefs_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ / "prefs.json";
    log_.SetEcho(false);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path path_;
  std::ostringstream echo_;
  // Built from echo_, so it must stay declared after it: members are initialized in declaration
  // order.
  LogSink log_{echo_};
};

// Keys and values chosen to break naive escaping or encoding.
const std::string kAwkward[] = {
    "",
    "plain",
    "with \"quotes\" and \\backslash\\",
    "line one\nline two\r\n\ttabbed",
    std::string("nul\0inside", 10),
    "control \x01\x1f",
    "unicode h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8F\x81",
    "{\"type\":\"int\",\"value\":1}",
};

// The writing store goes out of scope before the reading one opens. The fallbacks 7 and "?" are
// absent from the expected values, so a lost key cannot pass as a correct one.
TEST_F(PrefsStoreTest, FileRoundTripKeepsEveryTypeExactly) {
  const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          -123.456f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    PrefsStore store = PrefsStore::FileBacked(path_, log_);
    for (std::size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    // Kept out of the array because NaN has many bit patterns and never equals itself; the reload
    // is checked with isnan instead.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // The awkward text is used in the key as well as the value, so both sides of the JSON member
    // get escaped. The entry with an embedded NUL carries an explicit length of 10; without it the
    // string would stop after "nul".
    for (const std::string& text : kAwkward) store.SetString("key:" + text, text);
    ASSERT_TRUE(store.Save());
  }
  PrefsStore loaded = PrefsStore::FileBacked(path_, log_);
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(loaded.GetInt("int" + std::to_string(i), 7), ints[i]);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    const float got = loaded.GetFloat("float" + std::to_string(i), 7);
    EXPECT_TRUE(SameBits(got, floats[i])) << i << ": " << got << " vs " << floats[i];
  }
  EXPECT_TRUE(std::isnan(loaded.GetFloat("nan", 7)));
  for (const std::string& text : kAwkward) EXPECT_EQ(loaded.GetString("key:" + text, "?"), text);
  // Covers both opens: neither the missing file at first nor the later reload may log anything.
  EXPECT_EQ(log_.Snapshot().size(), 0u);
}

TEST_F(PrefsStoreTest, FileHoldsTypedJsonEntries) {
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  store.SetInt("level", 3);
  store.SetFloat("volume", 0.5f);
  store.SetString("name", "Ana");
  ASSERT_TRUE(store.Save());

  // Parsing before comparing leaves whitespace and member order free while pinning the type names
  // and nesting. 0.5 is exact in binary, so the stored float equals the double written here.
  const nlohmann::json expected = {
      {"level", {{"type", "int"}, {"value", 3}}},
      {"volume", {{"type", "float"}, {"value", 0.5}}},
      {"name", {{"type", "string"}, {"value", "Ana"}}},
  };
  EXPECT_EQ(nlohmann::json::parse(ReadFile(path_)), expected);
}

TEST_F(PrefsStoreTest, InvalidUtf8IsSavedAsReplacementCharacter) {
  {
    PrefsStore store = PrefsStore::FileBacked(path_, log_);
    // The literal is split because \xFFb would be read as one longer hex escape. The lone 0xFF
    // byte is not valid UTF-8; it comes back as EF BF BD, the encoding of U+FFFD, so the save
    // succeeds but the original byte is lost.
    store.SetString("bad", "a\xFF" "b");
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(PrefsStore::FileBacked(path_, log_).GetString("bad"), "a\xEF\xBF\xBD" "b");
}

// A type mismatch behaves like a missing key, with no conversion: the int 5 is not readable as
// 5.0f, and the string "12" is not parsed into 12.
TEST_F(PrefsStoreTest, GetOfAnotherTypeReturnsTheDefault) {
  PrefsStore store = PrefsStore::InMemory(log_);
  store.SetInt("i", 5);
  store.SetFloat("f", 1.5f);
  store.SetString("s", "12");

  EXPECT_EQ(store.GetFloat("i", -2.0f), -2.0f);
  EXPECT_EQ(store.GetString("i", "def"), "def");
  EXPECT_EQ(store.GetInt("f", -2), -2);
  EXPECT_EQ(store.GetString("f", "def"), "def");
  EXPECT_EQ(store.GetInt("s", -2), -2);
  EXPECT_EQ(store.GetFloat("s", -2.0f), -2.0f);
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");

  // Setting another type replaces the value rather than adding a second one.
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", -2), -2);
  EXPECT_EQ(store.GetString("i"), "now text");
}

// Three stores in turn share one file, so each deletion has to survive a save and a reload, not
// just vanish from memory.
TEST_F(PrefsStoreTest, HasKeyDeleteKeyAndDeleteAllPersist) {
  {
    PrefsStore store = PrefsStore::FileBacked(path_, log_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("z"));
    store.DeleteKey("a");
    store.DeleteKey("z");  // missing: no effect
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    ASSERT_TRUE(store.Save());
  }
  {
    PrefsStore store = PrefsStore::FileBacked(path_, log_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    ASSERT_TRUE(store.Save());
  }
  // Reopening after DeleteAll shows that an emptied store still counts as a change and is written;
  // if that save were skipped, b and c would return from the old file.
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PrefsStoreTest, MissingFileIsAnEmptyStoreWithoutError) {
  PrefsStore store = PrefsStore::FileBacked(dir_ / "nested" / "deeper" / "prefs.json", log_);
  EXPECT_FALSE(store.HasKey("anything"));
  EXPECT_EQ(log_.Snapshot().size(), 0u);

  store.SetInt("x", 1);
  ASSERT_TRUE(store.Save());  // creates the folders
  EXPECT_EQ(PrefsStore::FileBacked(dir_ / "nested" / "deeper" / "prefs.json", log_).GetInt("x"), 1);
}

// Saves twice because the first creates the file and the second replaces an existing one; both
// must end with prefs.json alone in the folder.
TEST_F(PrefsStoreTest, SaveLeavesNoTemporaryBehind) {
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  store.SetInt("x", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("x", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(FolderContents(dir_), std::vector<std::string>{"prefs.json"});
}

// Removing the file behind the store's back is the probe: if Save wrote without need, the file
// would reappear. Save still returns true when there is nothing to write, and writes() counts real
// writes, not calls.
TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  store.SetInt("x", 1);
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.dirty());

  // With the file gone, a clean store must not write it again...
  fs::remove(path_);
  store.SetInt("x", 1);  // same value: not a change
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(store.writes(), 1);

  // ...while any real change does.
  store.SetInt("x", 2);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_EQ(store.writes(), 2);
}

TEST_F(PrefsStoreTest, FailedSaveReturnsFalseLogsAndKeepsTheOldFile) {
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  store.SetInt("x", 1);
  ASSERT_TRUE(store.Save());
  // Snapshot of the good file, compared after the failed save to show that new content never
  // reaches the target directly.
  const std::string before = ReadFile(path_);

  // A folder where the temporary must go makes the write fail, even as root.
  fs::create_directory(dir_ / "prefs.json.tmp");
  store.SetInt("x", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log_.Contains(path_.string(), LogLevel::Error));
  EXPECT_EQ(ReadFile(path_), before);
  // The store must stay dirty after a failure; otherwise the retry below would count as nothing to
  // do and the value 2 would be lost.
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.writes(), 1);  // a failed save wrote nothing

  // The change is still pending and goes out once the obstacle is gone.
  fs::remove(dir_ / "prefs.json.tmp");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore::FileBacked(path_, log_).GetInt("x"), 2);
}

TEST_F(PrefsStoreTest, SaveFailsCleanlyWhenTheTargetCannotBeAFile) {
  WriteFile(dir_ / "plain_file", "x");
  const fs::path targets[] = {
      dir_,                                    // the target is a folder
      dir_ / "plain_file" / "prefs.json",      // a parent is a regular file
      dir_ / "plain_file" / "sub" / "p.json",  // folders cannot be created under a file
  };
  for (const fs::path& target : targets) {
    // Cleared for each target, before the store opens, so the counts below include the errors of
    // both opening and saving for this target alone.
    log_.ClearCapture();
    PrefsStore store = PrefsStore::FileBacked(target, log_);
    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save()) << target;
    // A folder as target is reported twice, once on opening, as not a regular file, and once by
    // Save. The other two targets log nothing at error level until the save fails.
    EXPECT_EQ(log_.Count(LogLevel::Error), target == dir_ ? 2 : 1) << target;
    EXPECT_TRUE(log_.Contains("save failed", LogLevel::Error)) << target;
  }
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_EQ(ReadFile(dir_ / "plain_file"), "x");
  // The temporary is named after the target plus ".tmp", so for dir_ it would sit beside the test
  // folder, where TearDown does not look.
  EXPECT_FALSE(fs::exists(fs::path(dir_.string() + ".tmp")));
}

// The name becomes the test's suffix, and googletest accepts only unique names made of letters,
// digits and underscores.
struct CorruptCase {
  const char* name;
  std::string content;
};

// Joins the fixture's folder and log with GetParam, so that parameterized cases get the same setup
// as the plain tests.
class PrefsCorruptFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

// Opening the store is enough to move the file: the damaged bytes end up unchanged in
// prefs.json.corrupt, one error names the original path, and the store starts empty. It stays
// usable, so a later save creates a new prefs.json.
TEST_P(PrefsCorruptFileTest, IsMovedAsideLoggedAndReplacedByDefaults) {
  const std::string& content = GetParam().content;
  WriteFile(path_, content);

  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetInt("k", 9), 9);
  EXPECT_EQ(log_.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log_.Contains(path_.string(), LogLevel::Error));
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), content);

  store.SetInt("k", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore::FileBacked(path_, log_).GetInt("k"), 1);
}

// Content that fails as a whole. "InvalidUtf8" is well formed apart from one byte inside a string,
// and "TopLevelArray" is valid JSON but has no keys to load.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrefsCorruptFileTest,
    ::testing::Values(
        CorruptCase{"Empty", ""},
        CorruptCase{"Truncated", R"({"k": {"type": "int", "val)"},
        CorruptCase{"NotJson", "hello"},
        CorruptCase{"InvalidUtf8", "{\"k\": {\"type\": \"string\", \"value\": \"\xFF\"}}"},
        CorruptCase{"TopLevelArray", "[1, 2]"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

// One entry of the wrong shape costs only that key: the player's other values stay, the file is
// not moved, and a warning names the key.
struct BadKeyCase {
  const char* name;
  std::string entry;  // the whole file: "k" bad, beside a good "cash"
};

class PrefsBadKeyTest : public PrefsStoreTest, public ::testing::WithParamInterface<BadKeyCase> {};

TEST_P(PrefsBadKeyTest, DropsOnlyThatKeyWithAWarningNamingIt) {
  std::string content = GetParam().entry;
  // Position 1 is just after the opening brace, so {"k": 5} becomes {"cash": {"type": "int",
  // "value": 1200}, "k": 5}. This needs the case text to start with the brace and to hold at least
  // one member, since the inserted text ends in a comma.
  content.insert(1, R"("cash": {"type": "int", "value": 1200}, )");
  WriteFile(path_, content);

  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetInt("cash"), 1200);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
  EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log_.Contains("key \"k\"", LogLevel::Warning));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt"));
  // Loading drops the bad key in memory but does not rewrite the file, so the bad entry is still
  // on disk at this point.
  EXPECT_EQ(ReadFile(path_), content);
}

// The int limits are missed by exactly one: 2147483648 is INT_MAX + 1 and -2147483649 is INT_MIN -
// 1. 1e300 fits a double but not a float. "ExtraMember" has a valid type and value, so it shows
// that an entry must hold exactly those two members.
INSTANTIATE_TEST_SUITE_P(
    Entries, PrefsBadKeyTest,
    ::testing::Values(
        BadKeyCase{"UntypedValue", R"({"k": 5})"},
        BadKeyCase{"MissingValue", R"({"k": {"type": "int"}})"},
        BadKeyCase{"ExtraMember", R"({"k": {"type": "int", "value": 1, "x": 0}})"},
        BadKeyCase{"UnknownType", R"({"k": {"type": "bool", "value": true}})"},
        BadKeyCase{"IntAsString", R"({"k": {"type": "int", "value": "5"}})"},
        BadKeyCase{"IntFraction", R"({"k": {"type": "int", "value": 1.5}})"},
        BadKeyCase{"IntTooLarge", R"({"k": {"type": "int", "value": 2147483648}})"},
        BadKeyCase{"IntTooSmall", R"({"k": {"type": "int", "value": -2147483649}})"},
        BadKeyCase{"FloatWord", R"({"k": {"type": "float", "value": "fast"}})"},
        BadKeyCase{"FloatOutOfRange", R"({"k": {"type": "float", "value": 1e300}})"},
        BadKeyCase{"StringAsNumber", R"({"k": {"type": "string", "value": 3}})"},
        BadKeyCase{"StringAsNull", R"({"k": {"type": "string", "value": null}})"}),
    [](const ::testing::TestParamInfo<BadKeyCase>& info) { return info.param.name; });

TEST_F(PrefsStoreTest, ALeftoverTemporaryFileIsRemovedAtStartAndTheFileKept) {
  {
    PrefsStore store = PrefsStore::FileBacked(path_, log_);
    store.SetInt("cash", 5);
    ASSERT_TRUE(store.Save());
  }
  WriteFile(fs::path(path_.string() + ".tmp"), "{\"cash\": {\"type\": \"int\", \"val");  // a killed save
  // Opening removes the temporary and reads the finished file; the half-written text is never
  // taken as data, however recent it is.
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  EXPECT_EQ(store.GetInt("cash"), 5);
  EXPECT_FALSE(fs::exists(path_.string() + ".tmp"));
  EXPECT_TRUE(log_.Contains("left by a save that did not finish", LogLevel::Warning));
}

TEST_F(PrefsStoreTest, AFileThatMayNotBeReadIsNeitherMovedNorOverwritten) {
  // Permission bits do not stop root from reading, so the condition under test cannot be set up
  // for that user.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteFile(path_, R"({"cash": {"type": "int", "value": 1200}})");
  fs::permissions(path_, fs::perms::none);
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  EXPECT_TRUE(log_.Contains("permission denied", LogLevel::Error));
  store.SetInt("cash", 1);
  EXPECT_EQ(store.GetInt("cash"), 1);  // the run goes on in memory
  // The folder is still writable, and replacing a file by rename needs no rights on the file
  // itself. The refusal therefore has to come from the store, which could not read what it would
  // overwrite.
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt"));
  // Rights must return before ReadFile, which would otherwise yield an empty string and fail the
  // comparison.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(path_), R"({"cash": {"type": "int", "value": 1200}})");
}

TEST_F(PrefsStoreTest, AFailedSaveSaysSoEveryTimeAndTheNextOneTriesAgain) {
  fs::create_directory(path_);  // the save's rename cannot replace a folder
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  // Opening over a folder logs an error of its own. Dropping it here makes the first count purely
  // Save's, so the second failure must exactly double it.
  log_.ClearCapture();
  store.SetInt("cash", 1);
  EXPECT_FALSE(store.Save());
  const int first = log_.Count(LogLevel::Error);
  EXPECT_GE(first, 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log_.Count(LogLevel::Error), 2 * first);
  fs::remove(path_);
  // No value is set again: the change from before the two failures is still pending and is what
  // gets written.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore::FileBacked(path_, log_).GetInt("cash"), 1);
}

TEST_F(PrefsStoreTest, RepeatedCorruptionNeverOverwritesAnOlderCopy) {
  const std::string contents[] = {"first {", "second {", "third {"};
  for (const std::string& content : contents) {
    WriteFile(path_, content);
    // The store is discarded at once; opening it is what moves the damaged file aside and frees
    // the path for the next round.
    PrefsStore::FileBacked(path_, log_);
  }
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), "first {");
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt.1"), "second {");
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt.2"), "third {");
  // The log has to give the numbered name actually chosen, or the newest copy could not be found
  // from the message.
  EXPECT_TRUE(log_.Contains("prefs.json.corrupt.2", LogLevel::Error));
}

// The folder is given content so that moving, emptying or replacing it would show up.
TEST_F(PrefsStoreTest, FolderAtThePathIsLeftAlone) {
  fs::create_directory(path_);
  WriteFile(path_ / "inside", "keep");
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  EXPECT_TRUE(log_.Contains("not a regular file", LogLevel::Error));
  EXPECT_EQ(ReadFile(path_ / "inside"), "keep");
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt"));
}

TEST_F(PrefsStoreTest, InMemorySimulateKillRestoresTheLastSave) {
  PrefsStore store = PrefsStore::InMemory(log_);
  store.SetInt("coins", 10);
  store.SimulateKill();  // never saved: everything is lost
  EXPECT_FALSE(store.HasKey("coins"));

  store.SetInt("coins", 10);
  store.SetString("name", "Ana");
  EXPECT_TRUE(store.Save());
  store.SetInt("coins", 99);
  store.DeleteKey("name");
  store.SetFloat("new", 1.0f);
  // Undoes three kinds of unsaved change at once: a changed value, a deleted key and a new key.
  store.SimulateKill();

  EXPECT_EQ(store.GetInt("coins"), 10);
  EXPECT_EQ(store.GetString("name"), "Ana");
  EXPECT_FALSE(store.HasKey("new"));
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(FolderContents(dir_).empty());  // in memory never touches the disk
  // One save so far. Neither SimulateKill adds to the count.
  EXPECT_EQ(store.writes(), 1);

  // An empty state is also a valid last save: the kill must restore emptiness, not fall back to
  // the earlier save with 10 coins.
  store.DeleteAll();
  EXPECT_TRUE(store.Save());
  store.SimulateKill();
  EXPECT_FALSE(store.HasKey("coins"));
}

// Same rule as in memory, but the saved state comes from the file: 99 falls back to 10 and the
// store ends up not dirty.
TEST_F(PrefsStoreTest, FileSimulateKillReloadsWhatWasSaved) {
  PrefsStore store = PrefsStore::FileBacked(path_, log_);
  store.SetInt("coins", 10);
  ASSERT_TRUE(store.Save());
  store.SetInt("coins", 99);
  store.SetString("unsaved", "x");
  store.SimulateKill();
  EXPECT_EQ(store.GetInt("coins"), 10);
  EXPECT_FALSE(store.HasKey("unsaved"));
  EXPECT_FALSE(store.dirty());
}

}  // namespace
}  // namespace engine
