/*
 * Moves the interface into its playing layout and brings in the result panels. Being enabled is
 * the trigger: OnEnable starts the tweens or hands the panel to ResultPanel, so the level manager
 * needs to call nothing else. While playing, the start component copies the manager's whole
 * seconds to the start button's label every frame. The tween methods are also listed by name, for
 * callers that look operations up.
 */
#include "game/puzzles/robber/m04_presenters.h"

#include "engine/tween/ui_tweens.h"
#include "game/puzzles/robber/m04_level_manager.h"
#include "game/puzzles/shared/countdown_label.h"
#include "game/puzzles/shared/result_panel.h"

namespace game {

void m04_startAnim::Start() {
  // The manager sits on the same object. Start comes before the first Update, so the label has its
  // source by then.
  levelManager = GetComponent<m04_levelManager>();
  if (m_audio) m_audio->Play();
}

void m04_startAnim::_startAnim() {
  if (rect_hintBoard) UITween::AnchoredMove(rect_hintBoard.get(), kHintAway, kTweenTime);
  if (rect_startBtn) {
    // Size and place change together over the same time, so the button shrinks or grows while it
    // travels.
    UITween::Size(rect_startBtn.get(), kPlayingButtonSize, kTweenTime);
    UITween::AnchoredMove(rect_startBtn.get(), pos_startBtn, kTweenTime);
  }
  if (rect_barUI) UITween::AnchoredMove(rect_barUI.get(), pos_barUI, kTweenTime);
}

void m04_startAnim::Update() {
  // The integer passes through a float and is truncated back in the label, so 19 shows as "19s".
  if (levelManager) CountdownLabel::Write(text_startBtn.get(), static_cast<float>(levelManager->i_requireTime));
}

const NamedOperations* m04_startAnim::Operations() const {
  // Built on the first call and shared by all instances; being static, it outlives the returned
  // pointer's users.
  static const NamedOperations ops = NamedOperations::Of<m04_startAnim>({{"_startAnim", &m04_startAnim::_startAnim}});
  return &ops;
}

void m04_victoryAnim::OnEnable() { ResultPanel::Present(winmusic, rect_Victory.get(), pos_Victory, dimBG.get()); }

void m04_victoryAnim::_victoryAnim() {
  if (rect_Victory) UITween::AnchoredMove(rect_Victory.get(), pos_Victory, ResultPanel::kMoveTime);
}

const NamedOperations* m04_victoryAnim::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<m04_victoryAnim>({{"_victoryAnim", &m04_victoryAnim::_victoryAnim}});
  return &ops;
}

void m04_defeatAnim::OnEnable() { ResultPanel::Present(loseMusic, rect_Defeat.get(), pos_Defeat, dimBG.get()); }

void m04_defeatAnim::_defeatAnim() { ResultPanel::Bring(rect_Defeat.get(), pos_Defeat, ResultPanel::kMoveTime, dimBG.get()); }

const NamedOperations* m04_defeatAnim::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m04_defeatAnim>({{"_defeatAnim", &m04_defeatAnim::_defeatAnim}});
  return &ops;
}

}  // namespace game
