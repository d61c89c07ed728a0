#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/ui/controls/button.h"
#include "game/levels/map/tarnix.h"

namespace Tarnix {

// Plays a click through the map's sound manager when its button (b, else the button on its own
// object) is clicked: clickSound, or the manager's buttonClick when none is set, at the manager's
// position. Its handler is attached once when it starts. Silent without a sound manager.
class ButtonClickSound : public Behaviour {
 public:
  AudioClipPtr clickSound;
  Ref<Button> b;

  void Start() override;
  void OnClick();

 private:
  EventToken clickToken_;
};

}  // namespace Tarnix
