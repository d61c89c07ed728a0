/*
 * Keeps one sound player across scenes and lets callers play its clips by name through a static
 * call. Awake decides whether this copy stays; Start on the staying copy then fills the shared
 * fields that PlaySound reads, so a call made before that finds them empty and is silent.
 */
#include "game/puzzles/shared/sound_manager.h"

namespace game {

void soundManager::Awake() {
  // The count includes this object, so 1 means it is alone and 2 that another was there first.
  if (GameObject::FindGameObjectsWithTag(kTag).size() < 2) {
    Object::DontDestroyOnLoad(gameObject());
  } else {
    Object::Destroy(gameObject());  // another sound player already lives
    leaving_ = true;                // the destruction waits for the frame's end; skip the start
  }
}

void soundManager::Start() {
  if (leaving_) return;
  correctSound = Resources::Load<AudioClip>("correct");
  inCorrectsound = Resources::Load<AudioClip>("incorrect");
  winSound = Resources::Load<AudioClip>("win");
  buttonSound = Resources::Load<AudioClip>("button");
  nextLevelButtonSound = Resources::Load<AudioClip>("next");
  audioSrc = GetComponent<AudioSource>();
  muteSound = audioSrc;
}

void soundManager::PlaySound(const std::string& clip) {
  AudioClipPtr chosen;
  if (clip == "correct") {
    chosen = correctSound;
  } else if (clip == "incorrect") {
    chosen = inCorrectsound;
  } else if (clip == "win") {
    chosen = winSound;
  } else if (clip == "button") {
    chosen = buttonSound;
  } else if (clip == "nextLevel") {
    chosen = nextLevelButtonSound;
  }
  if (chosen && audioSrc) audioSrc->PlayOneShot(chosen, 1);
}

}  // namespace game
