#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

class m01_levelManagers;

// The road-repair puzzle's start, victory and defeat presentation, on the level manager's
// object; all three are disabled in the scene until the level manager enables them.

// Enabled by the start button: the hint board and the start button tween to their playing
// places over _animSpeed s; every frame the countdown (red), the pours ("2/3") and the passes.
class m01_startAni : public Behaviour {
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
  Ref<m01_levelManagers> levelManager;

  // The hint board's tween again; the start button's two tweens again.
  void _hintUI();
  void _startBtnUI();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// Enabled 2 s after the win: the win clip, the dimming, the victory panel on screen over 1 s.
class m01_victoryAnim : public Behaviour {
 public:
  Ref<RectTransform> victory_Rect;
  Vector2 victory_pos;
  Ref<Image> dimBG;
  AudioClipPtr winmusic;

  // The dimming and the tween again, without the sound.
  void _victory();

 protected:
  void OnEnable() override;
};

// Enabled 2 s after the loss: the lose clip, the dimming, the defeat panel on screen over 1 s.
class m01_defeatAnim : public Behaviour {
 public:
  Ref<RectTransform> defeat_rect;
  Vector2 defeat_pos;
  Ref<Image> dimBG;
  AudioClipPtr losemusic;

  void _defeat();

 protected:
  void OnEnable() override;
};

// What m01_startAni and m01_animManager both do: the three labels of the road-repair puzzle,
// the hint board's tween and the start button's two tweens to their playing places.
void WriteRoadRepairLabels(const m01_levelManagers& rules, Text* time, Text* sand, Text* roller);
void TweenHintBoard(RectTransform* hint, Vector2 to, float duration);
void TweenStartButton(RectTransform* button, Vector2 to, Vector2 size, float duration);

}  // namespace game
