/*
 * Writes a whole number to a label, at once or over a tween; both ways go through Show, which
 * keeps the number the next count starts from.
 */
#include "game/levels/screens/animated_number_text.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "game/foundation/number_format.h"

namespace game {

void AnimatedNumberText::Awake() {
  if (!label) label = GetComponent<Text>();
}

void AnimatedNumberText::Show(int number) {
  // written_ lets a first 0 through, which would otherwise equal the initial shown_.
  if (written_ && number == shown_) return;
  shown_ = number;
  written_ = true;
  if (label) label->SetText(FormatN0(number));
}

void AnimatedNumberText::SetValue(int number) {
  Stop();
  Show(number);
}

void AnimatedNumberText::CountTo(int number) {
  Stop();
  const float from = static_cast<float>(shown_);
  // A float holds every whole number only up to 16,777,216, so the completion writes number
  // itself.
  count_ = Tween::Value(from, static_cast<float>(number), countDuration,
                        [this](float v) { Show(static_cast<int>(std::lround(v))); }, this)
               .SetEase(countEase)
               .OnComplete([this, number] { Show(number); });
}

void AnimatedNumberText::Stop() { count_.Kill(); }

}  // namespace game
