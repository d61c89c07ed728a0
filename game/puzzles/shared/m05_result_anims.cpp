/*
 * Passes each panel's clip, rectangle, target position and dimming image to the shared ResultPanel
 * whenever it is enabled.
 */
#include "game/puzzles/shared/m05_result_anims.h"

#include "game/puzzles/shared/result_panel.h"

namespace game {

void m05_victoryAnim::OnEnable() { ResultPanel::Present(winmusic, rect_Victory.get(), pos_Victory, dimBG.get()); }

void m05_defeatAnim::OnEnable() { ResultPanel::Present(losemusic, rect_Defeat.get(), pos_Defeat, dimBG.get()); }

}  // namespace game
