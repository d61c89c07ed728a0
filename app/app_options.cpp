/*
 * Turns argv into a CommandLine and builds the usage text, both from one option table.
 * ParseCommandLine looks an argument up with Find, passes its value to the entry's `apply`, which
 * checks it and stores it in AppOptions, and runs Conflict after the last argument. The first
 * failure ends the parse through Fail, so an Error result carries default options, not half-read
 * ones. Usage walks the table twice, for the bracketed summary and for the help rows.
 */
#include "app/app_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "app/run_identity.h"

namespace app {

namespace {

// A whole decimal number; false for anything else, a number out of long long's range included.
bool ParseInt(std::string_view text, long long& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;  // strtoll took a leading plus
  long long value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it can't use without calling that an error: "12ab"
  // gives 12 with `end` at the 'a', and only the second test refuses it. `out` is written on
  // success alone.
  if (error != std::errc() || end != last) return false;
  out = value;
  return true;
}

// Zero passes. A negative number is refused after ParseInt has stored it, so `out` is not to be
// used on false: "-5" leaves -5 there.
bool Count(std::string_view text, long long& out) { return ParseInt(text, out) && out >= 0; }

// Splits at the first x: "540x960" gives 540 and 960, but "540x960x2" fails because "960x2" is no
// whole number. On failure width and height keep their values.
bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  long long w = 0, h = 0;
  if (x == std::string_view::npos || !ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  // 16 and 8192 themselves are allowed. Tested as long long, before the casts, so a huge number
  // can't wrap into the range.
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// One command-line option. `apply` takes the value (empty for a flag); false when the value is
// not usable, with `error` set when there is more to say than the usage.
struct OptionSpec {
  const char* name;
  const char* argument;  // nullptr: a flag
  const char* help;
  bool (*apply)(AppOptions& options, std::string_view value, std::string& error);
};

const std::vector<OptionSpec>& Table() {
  // Built on the first call and kept until the program ends, so the pointers Find returns stay
  // valid. A flag's lambda returns its own assignment: the value true also reports success.
  static const std::vector<OptionSpec> table = {
      {"--headless", nullptr, "run without a window (the default where no display exists)",
       [](AppOptions& o, std::string_view, std::string&) { return o.headless = true; }},
      {"--frames", "N", "stop after N frames (headless: 600 or a replay's length; windows: till closed)",
       [](AppOptions& o, std::string_view v, std::string& error) {
         long long n = 0;
         if (!Count(v, n)) {
           error = "--frames takes a whole number from 0 to " + std::to_string(std::numeric_limits<long long>::max());
           return false;
         }
         o.run.frames = n;
         return true;
       }},
      {"--seed", "N", "seed of the game's random numbers",
       [](AppOptions& o, std::string_view v, std::string& error) {
         // The World's random numbers take a 32-bit seed: a larger one would be cut silently.
         long long n = 0;
         if (!Count(v, n) || n > std::numeric_limits<uint32_t>::max()) {
           error = "--seed takes a whole number from 0 to " + std::to_string(std::numeric_limits<uint32_t>::max());
           return false;
         }
         o.run.seed = n;
         return true;
       }},
      {"--record", "FILE", "record the input of the run to FILE",
       [](AppOptions& o, std::string_view v, std::string&) {
         o.run.recordPath = v;
         return !v.empty();
       }},
      {"--replay", "FILE", "play the input recorded in FILE",
       [](AppOptions& o, std::string_view v, std::string&) {
         o.run.replayPath = v;
         return !v.empty();
       }},
      {"--level", "L", "start straight at level L (with --scene: only the hand-over record's level)",
       [](AppOptions& o, std::string_view v, std::string& error) {
         long long n = 0;
         // No message for text that is no count: "abc" gets the usage alone, while 0 gets the
         // message below.
         if (!Count(v, n)) return false;
         if (n < 1 || n > 100000) {
           error = "--level takes a level number from 1";
           return false;
         }
         o.start.level = static_cast<int>(n);
         return true;
       }},
      {"--scene", "NAME", "open the build-list scene NAME by itself, after the start-up hook",
       [](AppOptions& o, std::string_view v, std::string&) {
         o.start.scene = v;
         return !v.empty();
       }},
      {"--fps", nullptr, "show the frame-time label over the run",
       [](AppOptions& o, std::string_view, std::string&) { return o.start.fps = true; }},
      {"--size", "WxH", "window size in pixels (default 540x960)",
       [](AppOptions& o, std::string_view v, std::string&) { return ParseSize(v, o.run.width, o.run.height); }},
      {"--screenshot", "FILE", "render --frames frames (default 120) off-screen and write the last as PNG",
       [](AppOptions& o, std::string_view v, std::string&) {
         // An empty path means "no screenshot" to Conflict and Launch, so an empty FILE is refused
         // here.
         o.run.screenshotPath = v;
         return !v.empty();
       }},
      {"--bench-frames", "N", "render N frames off-screen; print p50/p95 drawn, presented and CPU time",
       [](AppOptions& o, std::string_view v, std::string&) { return Count(v, o.run.benchFrames) && o.run.benchFrames > 0; }},
      {"--demo", nullptr, "show the windowed backend's demo scene instead of the game",
       [](AppOptions& o, std::string_view, std::string&) { return o.demo = true; }},
      {"--services", "FILE", "settings of the outside services (JSON; default: all on this machine)",
       [](AppOptions& o, std::string_view v, std::string&) {
         o.servicesFile = v;
         return !v.empty();
       }},
      {"--log", "LEVEL", "show log lines from LEVEL up: debug, info, warning (default), error",
       [](AppOptions& o, std::string_view v, std::string& error) {
         const std::optional<engine::LogLevel> level = engine::ParseLogLevel(v);
         if (!level) {
           error = "--log takes debug, info, warning or error";
           return false;
         }
         o.run.echoLevel = *level;
         return true;
       }},
  };
  return table;
}

const OptionSpec* Find(std::string_view name) {
  for (const OptionSpec& spec : Table()) {
    // The whole argument has to match: "--frames=5" is not found, since a value is a separate
    // argument.
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

// Options that exclude each other; empty when the set is fine.
std::string Conflict(const AppOptions& o) {
  // Launch decides `renders` by the same test, and the two must stay alike: it sends a render to
  // the windowed runner without looking at `headless`.
  const bool renders = !o.run.screenshotPath.empty() || o.run.benchFrames > 0;
  if (renders && o.headless) return "--screenshot and --bench-frames draw frames, which --headless does not";
  if (!o.run.screenshotPath.empty() && o.run.benchFrames > 0) return "--screenshot and --bench-frames are separate runs";
  if (o.demo && o.headless) return "--demo shows a window, which --headless does not";
  if (o.demo && !o.start.scene.empty()) return "--demo and --scene each choose what to show";
  return {};
}

// One line of the option list: the option, then its help from the 23rd column.
std::string Row(std::string left, const char* help) {
  // Pads to 22 characters, or by one space if the left part is that long already, so it never
  // touches the help: "  --fps" (7) gets 15 spaces.
  left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
  return left + help + "\n";
}

CommandLine Fail(std::string error) {
  CommandLine result;
  result.outcome = CommandLine::Outcome::Error;
  result.error = std::move(error);
  return result;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Later arguments are not read and Conflict is not run, but a bad argument before this one has
    // already failed.
    if (arg == "--help" || arg == "-h") {
      result.outcome = CommandLine::Outcome::Help;
      return result;
    }
    const OptionSpec* spec = Find(arg);
    if (!spec) return Fail("unknown argument '" + std::string(arg) + "'");
    std::string_view value;
    if (spec->argument) {
      if (i + 1 >= argc) return Fail(std::string(arg) + " needs a value");
      // Taken as the value whatever it looks like: "--record --help" records to a file named
      // --help. Advancing `i` keeps the loop from reading it as an option.
      value = argv[++i];
    }
    std::string error;
    // `error` may still be empty here; the outcome is Error all the same.
    if (!spec->apply(result.options, value, error)) return Fail(error);
  }
  // Checked after the loop, so the order of the options doesn't matter.
  if (std::string conflict = Conflict(result.options); !conflict.empty()) return Fail(conflict);
  return result;
}

std::string Usage() {
  constexpr size_t kWidth = 100;
  const std::string lead = "usage: " + KerbSprintIdentity().commandName + " ";
  std::string text = lead;
  size_t lineStart = 0;
  for (const OptionSpec& spec : Table()) {
    std::string item = std::string("[") + spec.name + (spec.argument ? std::string(" ") + spec.argument : "") + "]";
    // The current line, a space and the item must fit in kWidth. The lead is 18 characters;
    // [--level L] brings the first line to 98, and [--scene NAME] would make it 113, so it opens a
    // new line indented by 18.
    if (text.size() - lineStart + 1 + item.size() > kWidth) {
      text += "\n";
      lineStart = text.size();
      text += std::string(lead.size(), ' ');
    } else if (text.size() - lineStart > lead.size()) {
      text += " ";
    }
    text += item;
  }
  text += "\n";
  for (const OptionSpec& spec : Table()) {
    text += Row(std::string("  ") + spec.name + (spec.argument ? std::string(" ") + spec.argument : ""), spec.help);
  }
  // ParseCommandLine matches --help itself, outside the table, so its row is added by hand.
  text += Row("  --help, -h", "print this help");
  // Where the player's progress lives, the same rule as DefaultPrefsPath.
  return text +
         "\nThe preferences (cash, progress, settings) are kept in $KERBSPRINT_DATA_DIR/prefs.json when\n"
         "that variable is set, otherwise in $XDG_DATA_HOME/kerbsprint/prefs.json or else in\n"
         "~/.local/share/kerbsprint/prefs.json.\n";
}

}  // namespace app
