#pragma once
#include <string>
#include <vector>

#include "engine/core/input/input_recording.h"
#include "tests/content/driving/level_drive.h"

namespace content::driving {

// What PlayWithPuzzle did.
struct PuzzlePlay {
  PlannedDrive drive;
  std::string puzzle;  // the id of the puzzle played, "" when no offer came
  bool puzzleWon = false;
  std::string failure;        // why the play stopped short, "" when it did not
  int firstCrashFrame = -1;   // the frame of the first crash, -1 for none
  std::string crash;          // what it met there: the traps near the vehicle
  float distanceToCrash = 0;  // how far the vehicle drove before it (or in all, without one)
};

// A stretch of frames with the throttle finger lifted: the vehicle slows to a stop and waits,
// as a player lets traffic pass.
struct Pause {
  int from = 0;  // the first frame
  int frames = 0;
};

// Plays the level from its start as DriveByPlan does, with traffic and ducks left on, but takes
// the puzzle offer when it opens: the driving finger lifts, OK is tapped, the puzzle is played
// to a win through taps on its pieces, done is tapped on the victory panel and, with the run
// back, the finger goes down again and the drive goes on to the end of the road. Every press is
// made at a screen point, so the input that `recorder` keeps plays the same run back. Only the
// puzzles of ids PuzzlePlayable names are played; another offer stops the play. While driving,
// the finger lifts for each of `pauses`.
PuzzlePlay PlayWithPuzzle(LevelDrive& drive, engine::InputRecorder& recorder, const std::vector<Pause>& pauses = {},
                          float maxSeconds = 300);

bool PuzzlePlayable(const std::string& puzzleID);

}  // namespace content::driving
