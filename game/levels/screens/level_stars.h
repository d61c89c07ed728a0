#pragma once

namespace game {

// The crash-to-star rule that the win screen pays by and the HUD shows during the run, and the
// cash a result's stars earn.
struct LevelStars {
  static constexpr int kMaxStars = 3;

  // 0 crashes give 3 stars, 1 or 2 give 2, 3 or 4 give 1, any other count 0.
  static constexpr int ForCrashes(int crashCount) {
    switch (crashCount) {
      case 0: return 3;
      case 1:
      case 2: return 2;
      case 3:
      case 4: return 1;
      default: return 0;
    }
  }
  // 3 stars earn 4000, 2 earn 2000, 1 earns 1000, none 0.
  static constexpr int CashFor(int stars) {
    switch (stars) {
      case 3: return 4000;
      case 2: return 2000;
      case 1: return 1000;
      default: return 0;
    }
  }
};

}  // namespace game
