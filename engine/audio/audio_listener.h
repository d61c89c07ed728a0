#pragma once
#include "engine/core/object/behaviour.h"

namespace engine {

// Marks where sound is heard (sound is not positioned, so it only marks). Its class-wide volume
// and pause act on the current World's AudioEngine: every voice is scaled by the volume, and the
// pause holds every voice whose source does not ignore it.
class AudioListener : public Behaviour {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
