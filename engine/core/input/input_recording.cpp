/*
 * Turns raw input events into a line-based text format and back again. The recorder collects
 * events in memory and ToText writes them out; Parse reads that text, checks the fields of a line
 * before keeping its event and sorts the result by frame. LoadFromFile puts file checks in front
 * of Parse, and Feed then finds one frame's events by binary search and pushes them into an
 * InputState. Writer and parser share the header constant and the kind table, so a change to
 * either affects both directions.
 */
#include "engine/core/input/input_recording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Compared as a whole line, version number included, so changing it makes Parse reject recordings
// written before the change.
constexpr std::string_view kHeader = "kerbsprint-input 1";

struct KindName {
  InputEventKind kind;
  std::string_view name;
};

// Read in both directions. A kind without an entry here would be written as "?", which
// KindFromName does not find, so the saved text would fail to load.
constexpr std::array<KindName, 7> kKindNames{{
    {InputEventKind::FingerDown, "finger-down"},
    {InputEventKind::FingerMove, "finger-move"},
    {InputEventKind::FingerUp, "finger-up"},
    {InputEventKind::FingerCancel, "finger-cancel"},
    {InputEventKind::MouseMove, "mouse-move"},
    {InputEventKind::MouseButton, "mouse-button"},
    {InputEventKind::Key, "key"},
}};

std::string_view KindToName(InputEventKind kind) {
  for (const KindName& k : kKindNames) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

std::optional<InputEventKind> KindFromName(std::string_view name) {
  for (const KindName& k : kKindNames) {
    if (k.name == name) return k.kind;
  }
  return std::nullopt;
}

// Shortest text that reads back as the same float.
void AppendFloat(std::string& out, float value) {
  // The shortest form of a float, such as -1.1754944e-38, fits in 32 characters, so to_chars does
  // not run out of room.
  std::array<char, 32> buf;
  auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  out.append(buf.data(), result.ptr);
}

template <typename T>
std::optional<T> ParseNumber(std::string_view token) {
  T value{};
  auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token has to be used up: "12x" yields 12 but stops at the x, so it is refused, as
  // are an empty token and a number out of range for T.
  if (result.ec != std::errc() || result.ptr != token.data() + token.size()) return std::nullopt;
  return value;
}

// Removing '\r' lets files with CRLF line ends pass the exact header comparison and keeps it out
// of the last field.
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The views point into the caller's text, which must outlive them. A run of spaces or tabs counts
// as one separator, so no field is empty.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// Parses one event line; returns an error message or the event.
std::optional<InputEvent> ParseEvent(std::string_view line, std::string& message) {
  const std::vector<std::string_view> f = SplitFields(line);
  // Kinds that ignore some fields still need all six, as in "5 key 32 0 0 1".
  if (f.size() != 6) {
    message = "expected 6 fields (frame kind id x y down), got " + std::to_string(f.size());
    return std::nullopt;
  }
  const auto frame = ParseNumber<int>(f[0]);
  if (!frame || *frame < 0) {
    message = "bad frame '" + std::string(f[0]) + "'";
    return std::nullopt;
  }
  const auto kind = KindFromName(f[1]);
  if (!kind) {
    message = "unknown event kind '" + std::string(f[1]) + "'";
    return std::nullopt;
  }
  const auto id = ParseNumber<int>(f[2]);
  if (!id) {
    message = "bad id '" + std::string(f[2]) + "'";
    return std::nullopt;
  }
  const auto x = ParseNumber<float>(f[3]);
  const auto y = ParseNumber<float>(f[4]);
  // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test.
  if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
    message = "bad position '" + std::string(f[3]) + " " + std::string(f[4]) + "'";
    return std::nullopt;
  }
  if (f[5] != "0" && f[5] != "1") {
    message = "down must be 0 or 1, got '" + std::string(f[5]) + "'";
    return std::nullopt;
  }
  return InputEvent{*frame, *kind, *id, Vector2(*x, *y), f[5] == "1"};
}

}  // namespace

void InputRecorder::OnEvent(int frame, InputEvent event) {
  // The argument replaces whatever frame the event already carries.
  event.frame = frame;
  events_.push_back(event);
}

InputState::EventListener InputRecorder::Listener() {
  return [this](const InputEvent& event) { events_.push_back(event); };
}

std::string InputRecorder::ToText() const {
  std::string out;
  out.append(kHeader).append("\n# frame kind id x y down\n");
  for (const InputEvent& e : events_) {
    out.append(std::to_string(e.frame)).append(" ");
    out.append(KindToName(e.kind)).append(" ");
    out.append(std::to_string(e.id)).append(" ");
    AppendFloat(out, e.position.x);
    out.append(" ");
    AppendFloat(out, e.position.y);
    out.append(e.down ? " 1\n" : " 0\n");
  }
  return out;
}

bool InputRecorder::SaveToFile(const std::filesystem::path& path, std::string* error) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << ToText();
  // Closing flushes buffered output, so a failure that appears only then, such as a full disk, is
  // still caught by the check below.
  if (file) file.close();
  if (!file) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

std::optional<InputReplay> InputReplay::Parse(std::string_view text, std::string* error) {
  InputReplay replay;
  int lineNumber = 0;
  bool sawHeader = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // On a last line without '\n', end is npos: substr takes the rest and the next statement
    // empties the text, which ends the loop.
    const std::string_view line = TrimEnd(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;

    std::string message;
    // The header has to be the very first line; even a blank or '#' line ahead of it fails the
    // load.
    if (!sawHeader) {
      sawHeader = true;
      if (line.starts_with("kerbsprint-input ") && line != kHeader) {
        // 17 is the length of "kerbsprint-input " with its space, so "kerbsprint-input 2" reports
        // version '2'.
        message = "unsupported recording version '" + std::string(line.substr(17)) + "'";
      } else if (line != kHeader) {
        message = "expected header '" + std::string(kHeader) + "'";
      }
    } else if (line.empty() || line.front() == '#') {
      // Only a '#' in the first column marks a comment; an indented one goes to ParseEvent and is
      // an error.
      continue;
    } else if (auto event = ParseEvent(line, message)) {
      replay.events_.push_back(*event);
    }
    // A filled message is the only sign of a bad line, so each path in ParseEvent that returns no
    // event must set one, or the line would vanish silently.
    if (!message.empty()) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + message;
      return std::nullopt;
    }
  }
  if (!sawHeader) {
    if (error) *error = "line 1: expected header '" + std::string(kHeader) + "', file is empty";
    return std::nullopt;
  }
  // Hand-edited files may list frames out of order; order within a frame stays.
  std::stable_sort(replay.events_.begin(), replay.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return replay;
}

std::optional<InputReplay> InputReplay::LoadFromFile(const std::filesystem::path& path, std::string* error) {
  // Looked at before opening: opening a pipe would wait for a writer, and a device such as
  // /dev/zero would be read until memory runs out.
  auto fail = [&](const std::string& why) {
    if (error) *error = path.string() + ": " + why;
    return std::nullopt;
  };
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) return fail("cannot open: " + ec.message());
  // status follows symbolic links, so a link to a regular file passes.
  if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail("cannot open: " + ec.message());
  // A file of exactly kMaxFileBytes is accepted. The shift turns bytes into MB: 67108864 >> 20
  // gives 64.
  if (size > kMaxFileBytes) return fail("larger than " + std::to_string(kMaxFileBytes >> 20) + " MB, too large for a recording");
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::ostringstream content;
  // An empty file leaves content empty, and Parse then reports the missing header.
  content << file.rdbuf();
  std::string parseError;
  auto replay = Parse(content.str(), &parseError);
  if (!replay && error) *error = path.string() + ": " + parseError;
  return replay;
}

void InputReplay::Feed(int frame, InputState& state) const {
  // The search relies on the frame order set up by Parse. For a frame without events the loop
  // below ends at once.
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const InputEvent& e, int f) { return e.frame < f; });
  for (auto it = first; it != events_.end() && it->frame == frame; ++it) state.Apply(*it);
}

}  // namespace engine
