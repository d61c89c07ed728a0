#pragma once
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "game/base/game_namespace.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The fail screen, on an always-active object of the delivery scene. In the first frame in
// which the run has kFailCrashes crashes or more it opens its popup once: the music pauses
// under the lose sound, the driver looks sad ("AnimIndex" 3), the run is held and the level
// summary record goes out (win flag, stars and cash "0"). Nothing is paid or saved.
//
// Continue shows the triple-cash rewarded ad; its reward clears the crashes, sends the vehicle
// back to its last checkpoint, releases the run (driving again unless something else holds it)
// and hides the popup, so that five new crashes open it again. Replay reloads the level, once
// per opening.
class FailedUI : public Behaviour {
 public:
  Ref<GameObject> popup;
  Ref<DeliveryDataTransferObj> deliData;
  AudioClipPtr loseSound;
  Ref<Animator> animator;  // the driver on the popup
  DateTime endTime;        // when the level was lost, UTC+7

  static constexpr int kFailCrashes = 5;
  static constexpr float kSoundVolume = 0.3f;
  static constexpr int kSadPose = 3;

  // Continue: nothing unless the triple-cash ad has loaded; else the music resumes and the ad
  // shows, _ContinueDone answering its reward.
  void _BttnContinue();
  void _ContinueDone();
  // Replay: the level flow reloads the level, then the music resumes.
  void _BttnReplay();
  bool IsOpen() const;

  const NamedOperations* Operations() const override;

 protected:
  void OnEnable() override { _Setup(); }
  void Update() override { _CheckActive(); }

 private:
  // Hides the popup.
  void _Setup();
  void _CheckActive();

  bool open_ = false;  // stands in for the popup's own flag when there is no popup
  bool replayTaken_ = false;
};

}  // namespace game
