// ks_record_level LEVEL FILE: plays a map0 level with a puzzle customer on the test world (its
// seed and screen, as the content tests replay recordings), takes the offer, wins the puzzle and
// reaches the end of the road, then writes the input to FILE. Exits 0 when written, 1 when the
// play fell short (nothing is written), 2 on a usage error.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/map0_levels.h"
#include "tests/content/driving/puzzle_play.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: ks_record_level LEVEL FILE   (LEVEL 1 to %d, a level with a puzzle customer)\n",
               content::kMap0Levels);
  return 2;
}

// Leads before a crash and lengths of the wait that may take it away, in frames, tried in order.
constexpr int kLeads[] = {60, 90, 120, 150, 180, 240, 300, 420, 600};
constexpr int kWaits[] = {60, 90, 120, 180, 240, 360, 480};

struct Attempt {
  engine::InputRecorder recorder;
  content::driving::PuzzlePlay play;
  std::string summary;
};

Attempt Play(int level, const std::vector<content::driving::Pause>& pauses) {
  content::puzzles::testing::ResetPuzzleStatics();
  content::driving::LevelDrive drive(level);
  Attempt attempt;
  attempt.play = content::driving::PlayWithPuzzle(drive, attempt.recorder, pauses);
  attempt.summary = drive.Summary();
  return attempt;
}

int Write(int level, const std::string& puzzle, const Attempt& done, const char* path) {
  std::string text = done.recorder.ToText();
  const std::string about =
      "# Level " + std::to_string(level) +
      " of map0, written by ks_record_level: the throttle held along the planned\n" +
      "# route, a swipe at each junction it turns at, a wait where traffic would hit, the offer of\n# puzzle " +
      puzzle + " taken (OK), the puzzle won and done pressed, then on to the end of the road.\n# " + done.summary +
      "\n";
  text.insert(text.find('\n') + 1, about);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << text;
  if (file) file.close();
  if (!file) {
    std::fprintf(stderr, "ks_record_level: cannot write %s\n", path);
    return 1;
  }
  std::printf("%s\n", done.summary.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string_view arg = argv[1];
  int level = 0;
  const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), level);
  if (error != std::errc() || end != arg.data() + arg.size() || level < 1 || level > content::kMap0Levels) {
    std::fprintf(stderr, "ks_record_level: level '%s' is not a number from 1 to %d\n", argv[1], content::kMap0Levels);
    return Usage();
  }
  std::string puzzle;
  for (const auto& customer : content::Map0LevelPlans()[static_cast<size_t>(level - 1)].customers) {
    if (!customer.puzzleID.empty()) puzzle = customer.puzzleID;
  }
  if (puzzle.empty() || !content::driving::PuzzlePlayable(puzzle)) {
    std::fprintf(
        stderr, "ks_record_level: level %d has %s\n", level,
        puzzle.empty() ? "no puzzle customer" : ("puzzle " + puzzle + ", which this tool cannot play").c_str());
    return 1;
  }

  // Traffic is left on, so the planned route may meet a car or a duck: each crash is taken away
  // by a wait before it, the first of the candidates that gets the vehicle further, and the play
  // starts over with it.
  std::vector<content::driving::Pause> pauses;
  for (int attempt = 0;; ++attempt) {
    const Attempt tried = Play(level, pauses);
    if (tried.play.firstCrashFrame < 0) {
      if (!tried.play.failure.empty() || !tried.play.puzzleWon ||
          tried.play.drive.delivered != tried.play.drive.customers) {
        std::fprintf(stderr, "ks_record_level: level %d: %s\n%s\nroute:\n%s", level,
                     tried.play.failure.empty() ? "a package was left" : tried.play.failure.c_str(),
                     tried.summary.c_str(), tried.play.drive.route.c_str());
        return 1;
      }
      return Write(level, puzzle, tried, argv[2]);
    }
    std::optional<content::driving::Pause> better;
    for (int lead : kLeads) {
      for (int frames : kWaits) {
        std::vector<content::driving::Pause> with = pauses;
        with.push_back({tried.play.firstCrashFrame - lead, frames});
        const Attempt next = Play(level, with);
        if (next.play.distanceToCrash > tried.play.distanceToCrash + 1) better = with.back();
        if (better) break;
      }
      if (better) break;
    }
    if (!better) {
      std::fprintf(stderr, "ks_record_level: level %d: no wait takes away the crash at frame %d (%s)\n%s\n", level,
                   tried.play.firstCrashFrame, tried.play.crash.c_str(), tried.summary.c_str());
      return 1;
    }
    std::printf("crash at frame %d (%s): a wait of %d frames from frame %d\n", tried.play.firstCrashFrame,
                tried.play.crash.c_str(), better->frames, better->from);
    pauses.push_back(*better);
  }
}
