#pragma once
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// The level's mission popup. Enabling hides it; the first frame in which the level's map detail
// has a mission text fills it ("Level n" and the text), shows it and plays its scale-in from
// popupScaleFrom to popupScaleTo; any tap then hides it. Its component sits above the popup, so
// hiding the popup leaves it running.
class MissionInfoUI : public Behaviour {
 public:
  Ref<Transform> popup;
  Ref<Text> levelTxt;
  Ref<Text> ContentLbl;
  bool activated = false;  // filled for this level
  // The popup's scale tween.
  float popupScaleFrom = 0.6f;
  float popupScaleTo = 1;
  float popupScaleTime = 0.3f;
  Ease popupScaleEase = Ease::OutBack;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowPopup(bool show);
  // Back to the tween's start, then forward.
  void PlayScaleIn();

  TweenHandle scaleIn_;
};

}  // namespace game
