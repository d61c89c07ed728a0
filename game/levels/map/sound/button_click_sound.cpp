/*
 * Adds a click handler to a button and has the map's sound manager play the clip without delay.
 */
#include "game/levels/map/sound/button_click_sound.h"

#include "game/levels/map/sound/sound_master.h"

namespace Tarnix {

void ButtonClickSound::Start() {
  if (!b) b = GetComponent<Button>();
  if (!b) return;
  // Removing the old handler first keeps a repeated Start from playing the click twice.
  b->onClick.Remove(clickToken_);
  clickToken_ = b->onClick.Add([this] { OnClick(); }, this);
}

void ButtonClickSound::OnClick() {
  SoundMaster* sound = SoundMaster::Instance.get();
  if (!sound) return;
  sound->SoundPlayClipAtPos(0, clickSound ? clickSound : sound->buttonClick, sound->transform()->position(), 1, nullptr);
}

}  // namespace Tarnix
