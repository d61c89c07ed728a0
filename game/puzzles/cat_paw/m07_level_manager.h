#pragma once
#include <vector>

#include "engine/core/object/game_object.h"
#include "game/base/game_namespace.h"

namespace game {

class m04_winEffect;
class m05_defeatAnim;
class m05_victoryAnim;
class m07_startAnim;

// The cat-paw rules. Each frame from the start press on, a game step: with no time left the food
// is guarded (`_victory`), otherwise the time counts down (not after a defeat); the start
// animator is enabled, the movers run, and every `_timeToActiveRandomHand` s a paw drawn at
// random is sent out (none when the drawn one is out already; paws keep coming after a result).
// A victory enables the win effect at once and kResultDelay later the victory panel; a defeat
// its panel kResultDelay later. The first result stands: the other flag is then not raised.
class m07_levelManager : public Behaviour {
 public:
  static inline bool _victory = false;
  static inline bool _defeat = false;
  static inline bool _startBtnDown = false;
  float _gameTime = 20;
  float _currentGameTime = 0;
  int i_currentGameTime = 0;
  std::vector<Ref<GameObject>> pussyHand;  // inactive in the scene
  float _timeToActiveRandomHand = 2;
  float _currentTime = 0;
  Ref<m07_startAnim> m_startAnim;
  Ref<m05_victoryAnim> m_victoryAnim;
  Ref<m05_defeatAnim> m_defeatAnim;
  Ref<m04_winEffect> m_winEffect;

  static constexpr float kResultDelay = 3;

  // The start button.
  void _startButtonDown() { _startBtnDown = true; }
  // Raises a defeat unless the food was already guarded.
  static void FoodTaken();

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void GameStep();
  Coroutine ShowResult(bool victory);
};

}  // namespace game
