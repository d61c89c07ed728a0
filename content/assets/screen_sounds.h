#pragma once
#include "engine/audio/audio_clip.h"

// The level screens' sounds, made in code: short tone figures.
namespace content {

struct ScreenSounds {
  engine::AudioClipPtr win;   // a rising arpeggio
  engine::AudioClipPtr lose;  // a falling figure
  engine::AudioClipPtr cash;  // two bright chimes
};

ScreenSounds MakeScreenSounds();

}  // namespace content
