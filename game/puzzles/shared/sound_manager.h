#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "game/base/game_namespace.h"

namespace game {

// The puzzles' sound player, on a keep-alive object tagged "soundEffect". The first such object
// stays across scene loads; one created while another is active destroys itself. Its start step
// loads the stored clips "correct", "incorrect", "win", "button" and "next" into the class-wide
// fields and plays them through its object's audio source. A missing clip leaves its field empty.
class soundManager : public Behaviour {
 public:
  static inline AudioClipPtr correctSound;
  static inline AudioClipPtr inCorrectsound;
  static inline AudioClipPtr winSound;
  static inline AudioClipPtr buttonSound;
  static inline AudioClipPtr nextLevelButtonSound;
  static inline Ref<AudioSource> audioSrc;
  static inline Ref<AudioSource> muteSound;

  static constexpr const char* kTag = "soundEffect";

  // Plays one clip once at volume 1: "correct", "incorrect", "win", "button", or "nextLevel" for
  // the clip stored as "next". Any other name plays nothing.
  static void PlaySound(const std::string& clip);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool leaving_ = false;
};

}  // namespace game
