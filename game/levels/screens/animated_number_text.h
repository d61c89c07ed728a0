#pragma once
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// A label showing a whole number with thousands separators ("{0:n0}") that counts from the
// value it shows to a new one on an engine value tween. The label is written only when the
// shown number changes.
class AnimatedNumberText : public Behaviour {
 public:
  Ref<Text> label;          // the label it writes; the Text on its own object when none
  float countDuration = 1;  // seconds of one count
  Ease countEase = Ease::OutQuad;

  int value() const { return shown_; }
  // Shows `number` at once, ending a count that runs.
  void SetValue(int number);
  // Counts from the number shown to `number`, replacing a count that runs.
  void CountTo(int number);
  // Ends a count that runs, leaving the number where it is.
  void Stop();
  bool IsCounting() const { return count_.IsActive(); }

 protected:
  void Awake() override;

 private:
  void Show(int number);

  int shown_ = 0;
  bool written_ = false;
  TweenHandle count_;
};

}  // namespace game
