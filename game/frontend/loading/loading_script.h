#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/scene/async_operation.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"
#include "game/services/user_data_scriptable_object.h"

namespace game {

// The first scene: plays its music, shows the comic story with its skip button on the very first
// run, then loads the next scene of the build order with its activation held and lets it take
// over once the bar, driven at a limited speed towards the load's progress, is full. Sends the
// first-open event on the skip and the open-app event when the bar is full.
class LoadingScript : public Behaviour {
 public:
  AudioClipPtr BGM;
  Ref<GameObject> StoryPage;
  Ref<RectTransform> skipButton;
  Ref<Slider> LoadingSlider;
  // The bar's top speed, in bar lengths per second.
  float progressAnimationMultiplier = 0.25f;
  Ref<Image> comicPage;
  float currentValue = 0;
  AsyncOperationPtr asyncOperation;
  bool startLoadScene = false;
  Ref<UserDataScriptableObject> UserDataValue;

  static constexpr const char* kFirstTimeKey = "FIRSTTIMEOPENING";
  static constexpr float kSkipSlide = 500.0f;

  // The skip button's handler; acts once (a second tap sends no second event and starts no
  // second load).
  void SkipStory();

 protected:
  void Start() override;
  void Update() override;

 private:
  Coroutine LoadScene();
  std::string Country() const;
  bool skipped_ = false;
};

}  // namespace game
