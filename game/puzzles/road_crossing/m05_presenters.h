#pragma once
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

class m05_character;
class m05_levelManager;

// Enabled by the start button: the hint board away and the start button to kPlayingButtonSize
// and `pos_startBtn`, over kTweenTime; every frame the countdown label from `i_timeToCross`.
// The cat-paw puzzle's start animator does the same with its own countdown.
class m05_startAnim : public Behaviour {
 public:
  Ref<RectTransform> rect_hintBoard;
  Ref<RectTransform> rect_startBtn;
  Ref<Text> text_startBtn;
  Vector2 pos_startBtn;
  Ref<m05_levelManager> levelManager;

  static constexpr Vector2 kHintAway{0, 2000};
  static constexpr Vector2 kPlayingButtonSize{200, 150};
  static constexpr float kTweenTime = 1;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
};

// The start and result tweens of the three animators in one, for a scene without them: while
// started, the hint board fades and the start button tweens every frame, with the countdown;
// kResultDelay after a result its panel tweens in. No sound, no dimming.
class m05_animation : public Behaviour {
 public:
  float _timeAnimation = 1;
  Ref<CanvasGroup> cvg_hintBoard;
  Ref<RectTransform> rect_startBtn;
  Ref<Text> text_startBtn;
  Vector2 pos_startBtn;
  Ref<RectTransform> rect_Victory;
  Vector2 pos_Victory;
  Ref<RectTransform> rect_Defeat;
  Vector2 pos_Defeat;
  Ref<m05_character> script_character;
  Ref<m05_levelManager> script_levelManager;

  static constexpr float kResultDelay = 2;

  // Stops every running tween.
  void _TweenKillAll();

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Coroutine Panel(RectTransform* panel, Vector2 to);
};

// The start button's two tweens of the road-crossing and cat-paw puzzles.
void TweenPlayingButton(RectTransform* button, Vector2 to, float duration);

}  // namespace game
