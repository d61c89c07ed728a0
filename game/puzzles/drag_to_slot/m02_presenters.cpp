/*
 * Plays the start, victory and defeat presentations as tweens set off by OnEnable, so enabling a
 * component is the whole trigger. The two result panels share BringPanel, while the start
 * presenter goes on to refresh the countdown from the level manager each frame. Unassigned panels,
 * groups and dimming images are skipped.
 */
#include "game/puzzles/drag_to_slot/m02_presenters.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/audio_system.h"
#include "game/puzzles/drag_to_slot/m02_level_manager.h"
#include "game/puzzles/shared/countdown_label.h"

namespace game {

namespace {
// Sound, the panel's group opaque at once, the panel in, grown to its size, then the dimming.
void BringPanel(const AudioClipPtr& clip, RectTransform* panel, Vector2 onScreen, float moveTime,
                CanvasGroup* group, Image* dim) {
  // The steps are started together, not one after another: none waits for the tween before it, so
  // the dimming is on while the panel is still moving in.
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlaySound(clip, 1);
  if (group) UITween::Fade(group, 1, 0);
  if (panel) {
    UITween::AnchoredMove(panel, onScreen, moveTime);
    Tween::Scale(panel, Vector3(1, 1, 0), 1);
  }
  if (dim) dim->SetEnabled(true);
}
}  // namespace

void m02_startAnim::Start() { levelManager = GetComponent<m02_levelManager>(); }

void m02_startAnim::startBtn_down() {
  if (backgroundEffect) UITween::Fade(backgroundEffect.get(), 1, timeAlphaBg);
  if (hB_Rectransform) UITween::AnchoredMove(hB_Rectransform.get(), hB_moveTo, hB_timeMove);
  if (startBtn_Rectransform) {
    UITween::AnchoredMove(startBtn_Rectransform.get(), startBtn_moveTo, startBtn_timeMove);
    UITween::Size(startBtn_Rectransform.get(), kPlayingButtonSize, 1);
  }
}

void m02_startAnim::Update() {
  if (levelManager) CountdownLabel::Write(txt_timeText.get(), static_cast<float>(levelManager->time));
}

const NamedOperations* m02_startAnim::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m02_startAnim>({{"startBtn_down", &m02_startAnim::startBtn_down}});
  return &ops;
}

void m02_victoryAnim::OnEnable() {
  BringPanel(winmusic, rBC_rectTransform.get(), rBC_moveTo, rBC_timeMove, rBC_canvasGroup.get(), dimBg.get());
}

void m02_defeatAnim::OnEnable() {
  // No dimming image is passed, so BringPanel skips that step and it is done below, after the hint
  // board's fade has been started.
  BringPanel(losemusic, rBF_rectTransform.get(), rBF_moveTo, rBF_timeMove, rBF_canvasGroup.get(), nullptr);
  if (hB_CanvasGroup) UITween::Fade(hB_CanvasGroup.get(), 0, kHintFade);
  if (dimBG) dimBG->SetEnabled(true);
}

}  // namespace game
