#pragma once
#include "game/base/game_namespace.h"

namespace game {

class m02_checkVictory;
class m02_defeatAnim;
class m02_startAnim;
class m02_victoryAnim;
class m04_winEffect;

// The drag-to-slot rules. Each frame, in this order:
//   1. from the start press on, a game check starts: it enables the start animator, waits
//      kCheckDelay, then counts the time down by that frame's time while time is left and the
//      puzzle is not won, and fails it once the time is below zero;
//   2. `time` is the time left, truncated toward zero (what the countdown shows);
//   3. the final slot matched is a win, and the victory routine starts (every frame from then);
//   4. a failure starts the defeat routine (every frame from then).
// The result tests are not gated by the start: a match before the start press wins. The first
// result stands: a match after the time ran out does not win, nor does a win run out of time.
// Either routine hides `_deactiveWhenWin` at once and kResultDelay later shows its panel
// (the win effect first on a win), once. The animators and the win effect are on this object.
class m02_levelManager : public Behaviour {
 public:
  float timeRequire = 30;  // seconds left, counted down in place
  int time = 0;
  bool completed = false;
  bool failed = false;
  bool startButtonDown = false;
  Ref<m02_checkVictory> m_CheckCorrected;  // the final slot
  Ref<m02_startAnim> m_startAnim;
  Ref<m02_victoryAnim> m_victoryAnim;
  Ref<m02_defeatAnim> m_defeatAnim;
  Ref<m04_winEffect> m_winEffect;
  Ref<GameObject> _deactiveWhenWin;

  static constexpr float kCheckDelay = 3;
  static constexpr float kResultDelay = 2;

  // The start button.
  void _startButtonDown() { startButtonDown = true; }

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Coroutine GameCheck();
  Coroutine ShowResult(bool victory);
};

}  // namespace game
