#pragma once
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"

namespace game {

class EndGameUI;

// The popup that the win screen opens first for a result under three stars: the stars won so
// far, a pulsing button that trades a rewarded ad for the third star, and a skip button that
// appears after skipButtonTimer seconds of real time. Either way the win popup follows.
class CollectAllStarsPopup : public Behaviour {
 public:
  Ref<EndGameUI> endGameUI;
  Ref<Image> leftStar;
  Ref<Image> middleStar;
  Ref<Image> rightStar;
  Ref<Transform> getStarButton;  // the watch-an-ad button
  float buttonAnimationTime = 0.5f;  // one pulse
  Ease buttonEase = Ease::InOutSine;
  float scaleAnimation = 1.1f;  // the scale a pulse reaches
  Ref<GameObject> skipButton;
  float skipButtonTimer = 2;  // real-time seconds before the skip button shows

  // Each showing: the star images for 2 or 1 stars (other counts leave them), the skip button
  // hidden until its timer, and the watch-an-ad button pulsing back and forth for ever.
  void SetupClick();
  // Nothing unless the collect-star ad has loaded; else it shows, _Get3StarsDone answering.
  void _Get3StarsButton();
  // Three stars and their cash, then the win popup.
  void _Get3StarsDone();
  // Skip: the win popup with the stars as they are; the pulse stops.
  void _CloseButton();

  bool IsPulsing() const { return pulse_.IsActive(); }

  const NamedOperations* Operations() const override;

 private:
  Coroutine ActivateSkipButton();

  TweenHandle pulse_;
  CoroutineRef skipTimer_;
};

}  // namespace game
