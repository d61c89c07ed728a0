/*
 * Writes whole seconds to a label and colours it through a gradient built from a single colour.
 */
#include "game/puzzles/shared/countdown_label.h"

#include <string>

namespace game {

void CountdownLabel::Write(Text* label, float secondsLeft) {
  if (!label) return;
  label->SetText(std::to_string(static_cast<int>(secondsLeft)) + "s");
  label->vertexGradient = VertexGradient(Color(1, 0, 0, 1));
  label->enableVertexGradient = true;
}

}  // namespace game
