#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

class m02_levelManager;

// The drag-to-slot puzzle's start, victory and defeat presentation, on the level manager's
// object and disabled in the scene until the level manager enables them.

// Enabled by the first game check after the start press: the background effect fades in, the
// hint board and the start button tween away (the button also to kPlayingButtonSize over 1 s);
// every frame the countdown label shows the level manager's `time`, red.
class m02_startAnim : public Behaviour {
 public:
  Ref<m02_levelManager> levelManager;
  Ref<RectTransform> startBtn_Rectransform;
  Vector2 startBtn_moveTo;
  float startBtn_timeMove = 1;
  Ref<Text> txt_timeText;
  Ref<CanvasGroup> backgroundEffect;
  float timeAlphaBg = 1;
  Ref<RectTransform> hB_Rectransform;
  Vector2 hB_moveTo;
  float hB_timeMove = 1;

  static constexpr Vector2 kPlayingButtonSize{215, 85};

  // The start button: the same four tweens again.
  void startBtn_down();

  const NamedOperations* Operations() const override;

 protected:
  void OnEnable() override { startBtn_down(); }
  void Start() override;
  void Update() override;
};

// The victory panel: the win clip, the panel's group opaque at once, the panel to its place over
// rBC_timeMove s and to scale (1, 1, 0) over 1 s, the dimming.
class m02_victoryAnim : public Behaviour {
 public:
  AudioClipPtr winmusic;
  Ref<RectTransform> rBC_rectTransform;
  Vector2 rBC_moveTo;
  float rBC_timeMove = 1;
  Ref<CanvasGroup> rBC_canvasGroup;
  Ref<Image> dimBg;

 protected:
  void OnEnable() override;
};

// The defeat panel, as the victory panel, and the hint board fading out over 0.5 s.
class m02_defeatAnim : public Behaviour {
 public:
  AudioClipPtr losemusic;
  Ref<CanvasGroup> hB_CanvasGroup;
  Ref<RectTransform> rBF_rectTransform;
  Vector2 rBF_moveTo;
  float rBF_timeMove = 1;
  Ref<CanvasGroup> rBF_canvasGroup;
  Ref<Image> dimBG;

  static constexpr float kHintFade = 0.5f;

 protected:
  void OnEnable() override;
};

}  // namespace game
