#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

// The result panels of the road-crossing and cat-paw puzzles, on their level manager's object and
// disabled until a result: when enabled, the clip plays, the panel comes on screen over 1 s and
// the dimming is switched on.
class m05_victoryAnim : public Behaviour {
 public:
  AudioClipPtr winmusic;
  Ref<RectTransform> rect_Victory;
  Vector2 pos_Victory;
  Ref<Image> dimBG;

 protected:
  void OnEnable() override;
};

class m05_defeatAnim : public Behaviour {
 public:
  AudioClipPtr losemusic;
  Ref<RectTransform> rect_Defeat;
  Vector2 pos_Defeat;
  Ref<Image> dimBG;

 protected:
  void OnEnable() override;
};

}  // namespace game
