#pragma once
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

class m01_levelManagers;

// An all-in-one presenter a road-repair scene may use instead of the three animators. Every
// frame while the start flag stands it tweens the hint board and the start button to their
// playing places and writes the three labels as m01_startAni does; while the level manager's
// victory (or defeat) stands it starts a routine that kResultDelay later tweens that panel on
// screen. All over _animSpeed s. It plays no sound and does not dim.
class m01_animManager : public Behaviour {
 public:
  float _animSpeed = 1;
  Ref<RectTransform> hint_Rect;
  Vector2 hint_pos;
  Ref<RectTransform> startBtn_Rect;
  Vector2 startBtn_pos;
  Vector2 startBtn_size;
  Ref<Text> _timeTxt;
  Ref<Text> _sandTxt;
  Ref<Text> _rollerTxt;
  Ref<RectTransform> process_Rect;
  Vector2 process_Pos;
  Ref<RectTransform> victory_Rect;
  Vector2 victory_pos;
  Ref<RectTransform> defeat_rect;
  Vector2 defeat_pos;
  Ref<m01_levelManagers> levelManager;

  static constexpr float kResultDelay = 2;

  void _processUI();
  void _hintUI();
  // The start button's tweens and the three labels.
  void _startBtnUI();
  // Stops every running tween.
  void _TweenKillAll();

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Coroutine ShowPanel(RectTransform* panel, Vector2 onScreen);
};

}  // namespace game
