/*
 * Checks that recorded input can be saved, loaded and replayed with the same result in every
 * frame, and that malformed recordings are refused with a message that says where. The round trip
 * plays a script into one InputState with a recorder as its listener, writes the events out, loads
 * them back and plays them into a fresh state. Both runs are turned into text snapshots after each
 * latch and compared as lists. The remaining tests cover the text format, parse errors and file
 * errors.
 */
#include "engine/core/input/input_recording.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/input/scripted_input.h"

namespace engine {
namespace {

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) / ("input_recording_test_" + name);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps the line endings exactly as the test wrote them. The temporary stream closes
  // at the end of this statement, so the text is on disk before anything reads the file.
  std::ofstream(path, std::ios::binary) << text;
}

std::string Exact(float v) {
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, so
  // two different values can't look equal in a snapshot. It adds no terminating null, hence the
  // explicit end pointer.
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Everything a frame's reads can see, as text so mismatches print readably.
std::string Snapshot(const InputState& s) {
  std::string out;
  for (const Touch& t : s.touches()) {
    out += "touch " + std::to_string(t.fingerId) + " phase " + std::to_string(static_cast<int>(t.phase)) + " at " +
           Exact(t.position.x) + "," + Exact(t.position.y) + " delta " + Exact(t.deltaPosition.x) + "," +
           Exact(t.deltaPosition.y) + "; ";
  }
  out += "mouse " + Exact(s.mousePosition().x) + "," + Exact(s.mousePosition().y);
  for (int b = 0; b < 3; ++b) {
    // The three digits are down, held and up: a button pressed in this frame reads 110, one held
    // from before 010, one just released 001.
    out += " b" + std::to_string(b) + ":" + std::to_string(s.GetMouseButtonDown(b)) +
           std::to_string(s.GetMouseButton(b)) + std::to_string(s.GetMouseButtonUp(b));
  }
  for (KeyCode k : {KeyCode::Space, KeyCode::Escape, KeyCode::LeftArrow}) {
    out += " k" + std::to_string(static_cast<int>(k)) + ":" + std::to_string(s.GetKeyDown(k)) +
           std::to_string(s.GetKey(k)) + std::to_string(s.GetKeyUp(k));
  }
  return out;
}

// Works for any source with Feed(frame, state), which lets the script and the loaded replay go
// through the very same loop.
template <typename Source>
std::vector<std::string> PlayFrames(const Source& source, InputState& state, int frames) {
  std::vector<std::string> snapshots;
  // Frames count from 1, as the listener stamps them.
  for (int frame = 1; frame <= frames; ++frame) {
    // Feeding comes before the latch, so events given for a frame show in that frame's snapshot.
    source.Feed(frame, state);
    state.Latch(1.0f / 60.0f);
    snapshots.push_back(Snapshot(state));
  }
  return snapshots;
}

TEST(InputRecordingTest, RecordSaveLoadReplayReproducesEveryFrame) {
  ScriptedInput script;
  // The values are awkward on purpose for a text format: 1/3 has no exact decimal form, and 7e6
  // and 2.5e-3 differ widely in size. Frames 2, 4 and 10 also hold a press and its release
  // together, so order within a frame matters.
  script.Swipe(1, {0.1f, 1.0f / 3.0f}, {123.456f, 9876.5f}, 7, 0)
      .Tap(3, {2.5e-3f, 7e6f}, 1)
      .Down(4, 2, {10, 10}).Up(4, 2, {11, 10})
      .Down(5, 3, {1, 1}).Cancel(6, 3)
      .Mouse(2, 1, true, {-5.25f, 640}).Mouse(2, 1, false, {-5.25f, 641})
      .Key(6, KeyCode::Space, true).Key(9, KeyCode::Space, false)
      .Key(10, KeyCode::LeftArrow, true).Key(10, KeyCode::LeftArrow, false);
  // The extra frames let delayed edges come out: a press and release in the same frame show as
  // down there and up only one latch later.
  const int frames = script.lastFrame() + 3;

  InputState live;
  InputRecorder recorder;
  // Set before the first event is fed, since the recorder gets only what the listener reports.
  live.SetEventListener(recorder.Listener());
  const std::vector<std::string> recorded = PlayFrames(script, live, frames);

  const auto path = TempFile("roundtrip.txt");
  std::string error;
  ASSERT_TRUE(recorder.SaveToFile(path, &error)) << error;
  const auto replay = InputReplay::LoadFromFile(path, &error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->events().size(), recorder.events().size());
  EXPECT_EQ(replay->lastFrame(), script.lastFrame());

  // A fresh state, so nothing held over from the live run can hide a missing event.
  InputState replayed;
  EXPECT_EQ(PlayFrames(*replay, replayed, frames), recorded);
}

TEST(InputRecordingTest, OnEventRecordsUnderTheGivenFrame) {
  InputRecorder recorder;
  // The event carries frame 0 but is written under 42: the frame argument wins over the stamp
  // inside the event.
  recorder.OnEvent(42, InputEvent{0, InputEventKind::Key, static_cast<int>(KeyCode::Return), Vector2::zero(), true});
  recorder.OnEvent(43, InputEvent{0, InputEventKind::FingerDown, 1, {540, 960}, false});
  EXPECT_EQ(recorder.ToText(),
            "kerbsprint-input 1\n"
            "# frame kind id x y down\n"
            "42 key 13 0 0 1\n"
            "43 finger-down 1 540 960 0\n");
  recorder.Clear();
  EXPECT_TRUE(recorder.events().empty());
}

TEST(InputRecordingTest, ParseSkipsCommentsBlanksAndCarriageReturnsAndOrdersFrames) {
  // Frame 5 comes before frame 2 in the text, and the lines mix CRLF with LF, leading blanks, a
  // tab and trailing blanks. Three events must remain, sorted by frame.
  const auto replay = InputReplay::Parse(
      "kerbsprint-input 1\r\n"
      "\r\n"
      "# hand edited\n"
      "5 finger-up 0 1 1 0\n"
      "  2\tfinger-down 0 1 1 0  \r\n"
      "5 mouse-button 0 0 0 1\n");
  ASSERT_TRUE(replay);
  ASSERT_EQ(replay->events().size(), 3u);
  EXPECT_EQ(replay->events()[0].frame, 2);
  EXPECT_EQ(replay->events()[1].kind, InputEventKind::FingerUp);  // same-frame order kept
  EXPECT_EQ(replay->events()[2].kind, InputEventKind::MouseButton);
  EXPECT_TRUE(replay->events()[2].down);
}

struct BadFile {
  const char* name;
  std::string text;
  std::string error;  // expected substring
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class MalformedRecordingTest : public testing::TestWithParam<BadFile> {};

TEST_P(MalformedRecordingTest, FailsNamingTheLineAndLoadsNothing) {
  const BadFile& c = GetParam();
  // Each case writes a file under its own name, so cases can't overwrite each other's input.
  const auto path = TempFile(std::string(c.name) + ".txt");
  WriteFile(path, c.text);
  std::string error;
  const auto replay = InputReplay::LoadFromFile(path, &error);
  EXPECT_FALSE(replay);
  EXPECT_NE(error.find(c.error), std::string::npos) << "error was: " << error;
  EXPECT_NE(error.find(path.string()), std::string::npos) << "error was: " << error;
}

const std::string kOk = "kerbsprint-input 1\n0 finger-down 0 1 1 0\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRecordingTest,
    testing::Values(
        BadFile{"Empty", "", "line 1: expected header"},
        BadFile{"NoHeader", "0 finger-down 0 1 1 0\n", "line 1: expected header"},
        BadFile{"OtherVersion", "kerbsprint-input 2\n", "line 1: unsupported recording version '2'"},
        BadFile{"TooFewFields", kOk + "1 finger-move 0 1 1\n", "line 3: expected 6 fields"},
        BadFile{"TooManyFields", kOk + "1 finger-move 0 1 1 0 9\n", "line 3: expected 6 fields"},
        BadFile{"UnknownKind", kOk + "1 swipe 0 1 1 0\n", "line 3: unknown event kind 'swipe'"},
        BadFile{"FrameNotANumber", kOk + "x finger-up 0 1 1 0\n", "line 3: bad frame 'x'"},
        BadFile{"NegativeFrame", kOk + "-1 finger-up 0 1 1 0\n", "line 3: bad frame '-1'"},
        BadFile{"TrailingJunk", kOk + "1 finger-up 0a 1 1 0\n", "line 3: bad id '0a'"},
        BadFile{"BadPosition", kOk + "1 finger-up 0 1.5.2 1 0\n", "line 3: bad position"},
        BadFile{"NotFinitePosition", kOk + "1 finger-up 0 nan 1 0\n", "line 3: bad position"},
        BadFile{"BadDownFlag", kOk + "1 key 32 0 0 2\n", "line 3: down must be 0 or 1"},
        BadFile{"BadLineAfterGoodOnes", kOk + "# note\n\n1 finger-up 0 1 1 0\nbroken\n", "line 6: expected 6 fields"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(InputRecordingTest, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(InputReplay::LoadFromFile(TempFile("does_not_exist.txt"), &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(InputRecordingTest, SaveToAnUnwritablePathFails) {
  InputRecorder recorder;
  std::string error;
  // The parent directory doesn't exist and saving is expected to fail, not to create it.
  EXPECT_FALSE(recorder.SaveToFile(TempFile("no_such_dir") / "x.txt", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
