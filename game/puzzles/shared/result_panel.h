#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

// The puzzles' result panels come on screen the same way: the dimming image is switched on and
// the panel's anchored position tweens to its on-screen place (with the tweening library's
// default ease, as every puzzle tween).
struct ResultPanel {
  static constexpr float kMoveTime = 1;

  static void Bring(RectTransform* panel, Vector2 onScreen, float duration, Image* dim);
  // The result music through the audio system, then Bring over kMoveTime.
  static void Present(const AudioClipPtr& music, RectTransform* panel, Vector2 onScreen, Image* dim);
};

}  // namespace game
