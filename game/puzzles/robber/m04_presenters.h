#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

class m04_levelManager;

// The robber puzzle's start, victory and defeat presentation, on the level manager's object and
// disabled in the scene until the level manager enables them.

// Enabled by each game check: the hint board away, the start button to kPlayingButtonSize and
// its playing place, the timing bar in, each over kTweenTime; its sound once when it first runs;
// every frame the countdown label from `i_requireTime`.
class m04_startAnim : public Behaviour {
 public:
  Ref<AudioSource> m_audio;
  Ref<RectTransform> rect_hintBoard;
  Ref<RectTransform> rect_barUI;
  Vector2 pos_barUI;
  Ref<RectTransform> rect_startBtn;
  Ref<Text> text_startBtn;
  Vector2 pos_startBtn;
  Ref<m04_levelManager> levelManager;

  static constexpr Vector2 kHintAway{0, 2500};
  static constexpr Vector2 kPlayingButtonSize{200, 150};
  static constexpr float kTweenTime = 1;

  void _startAnim();

  const NamedOperations* Operations() const override;

 protected:
  void Awake() override { m_audio = GetComponent<AudioSource>(); }
  void OnEnable() override { _startAnim(); }
  void Start() override;
  void Update() override;
};

// The victory panel: the win clip, the panel on screen over 1 s, the dimming.
class m04_victoryAnim : public Behaviour {
 public:
  Ref<RectTransform> rect_Victory;
  Vector2 pos_Victory;
  AudioClipPtr winmusic;
  Ref<Image> dimBG;

  // The tween only.
  void _victoryAnim();

  const NamedOperations* Operations() const override;

 protected:
  void OnEnable() override;
};

// The defeat panel: the lose clip, the panel on screen over 1 s, the dimming.
class m04_defeatAnim : public Behaviour {
 public:
  Ref<RectTransform> rect_Defeat;
  Vector2 pos_Defeat;
  AudioClipPtr loseMusic;
  Ref<Image> dimBG;

  // The tween and the dimming.
  void _defeatAnim();

  const NamedOperations* Operations() const override;

 protected:
  void OnEnable() override;
};

}  // namespace game
