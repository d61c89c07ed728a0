/*
 * Shows the road-repair puzzle's start, labels and results, driven by components being enabled.
 * Enabling the start animator tweens the hint board and the button once, after which its Update
 * rewrites the labels from the level manager's counters. Enabling a result animator plays its clip
 * and brings its panel in.
 */
#include "game/puzzles/road_repair/m01_presenters.h"

#include <string>

#include "engine/tween/ui_tweens.h"
#include "game/foundation/audio_system.h"
#include "game/puzzles/road_repair/m01_level_managers.h"
#include "game/puzzles/shared/countdown_label.h"
#include "game/puzzles/shared/result_panel.h"

namespace game {

namespace {
std::string OfRequired(int count, int required) { return std::to_string(count) + "/" + std::to_string(required); }
}  // namespace

// The rules are only read here, and a missing sand or roller text is skipped without holding back
// the other labels.
void WriteRoadRepairLabels(const m01_levelManagers& rules, Text* time, Text* sand, Text* roller) {
  CountdownLabel::Write(time, rules._countTime);
  if (sand) sand->SetText(OfRequired(rules._countSand, rules._sandRequired));
  if (roller) roller->SetText(OfRequired(rules._countRoll, rules._rollRequired));
}

void TweenHintBoard(RectTransform* hint, Vector2 to, float duration) {
  if (hint) UITween::AnchoredMove(hint, to, duration);
}

void TweenStartButton(RectTransform* button, Vector2 to, Vector2 size, float duration) {
  if (!button) return;
  UITween::AnchoredMove(button, to, duration);
  UITween::Size(button, size, duration);
}

void m01_startAni::Awake() { levelManager = GetComponent<m01_levelManagers>(); }

void m01_startAni::OnEnable() {
  _hintUI();
  _startBtnUI();
}

void m01_startAni::_hintUI() { TweenHintBoard(hint_Rect.get(), hint_pos, _animSpeed); }

void m01_startAni::_startBtnUI() { TweenStartButton(startBtn_Rect.get(), startBtn_pos, startBtn_size, _animSpeed); }

void m01_startAni::Update() {
  if (levelManager) WriteRoadRepairLabels(*levelManager, _timeTxt.get(), _sandTxt.get(), _rollerTxt.get());
}

void m01_victoryAnim::OnEnable() {
  // Without an AudioSystem instance only the clip is lost; the panel still comes.
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlaySound(winmusic, 1);
  _victory();
}

void m01_victoryAnim::_victory() { ResultPanel::Bring(victory_Rect.get(), victory_pos, ResultPanel::kMoveTime, dimBG.get()); }

void m01_defeatAnim::OnEnable() {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlaySound(losemusic, 1);
  _defeat();
}

// Callable on its own: it brings the panel and the dimming without replaying the clip.
void m01_defeatAnim::_defeat() { ResultPanel::Bring(defeat_rect.get(), defeat_pos, ResultPanel::kMoveTime, dimBG.get()); }

}  // namespace game
