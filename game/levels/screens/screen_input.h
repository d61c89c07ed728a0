#pragma once

namespace game {

// The primary pointer button, or a touch, went down this frame: the "tap anywhere" of the
// popups and tutorial steps that close or advance on any tap.
bool TappedThisFrame();

}  // namespace game
