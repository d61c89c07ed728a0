/*
 * Runs the first scene as a sequence. Start either reveals the comic and leaves the load to
 * SkipStory, or starts LoadScene at once. That coroutine begins the load and sets startLoadScene,
 * after which Update fills the bar and releases the new scene. Only the skip clears the first-run
 * pref, so quitting during the comic shows it again next time.
 */
#include "game/frontend/loading/loading_script.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/audio_system.h"
#include "game/services/data_log_manager.h"

namespace game {

namespace {
constexpr float kComicDelay = 0.5f;
constexpr float kComicFade = 1.0f;
constexpr float kSkipDelay = 0.5f;
constexpr float kSkipTime = 0.5f;

// Near 1 the tolerance is about 1e-6. It absorbs the rounding of progress / 0.9f, which an exact
// comparison with 1 could miss.
bool NearlyOne(float v) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(v), 1.0f), 8.0f * FLT_TRUE_MIN);
  return std::fabs(1.0f - v) < tolerance;
}
}  // namespace

std::string LoadingScript::Country() const { return UserDataValue ? UserDataValue->Country : std::string(); }

void LoadingScript::Start() {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayMusic(BGM, true);
  if (Prefs::GetInt(kFirstTimeKey, 1) == 1) {
    if (StoryPage) StoryPage->SetActive(true);
    if (comicPage) {
      // The callback holds a Ref and tests it, because the button may be gone when the fade ends.
      // The skip button settles 2.5 seconds after Start: 0.5 delay, 1 fade, 0.5 delay, 0.5 slide.
      Ref<RectTransform> skip = skipButton;
      Tween::Color(comicPage.get(), engine::Color(1, 1, 1, 1), kComicFade)
          .SetDelay(kComicDelay)
          .SetEase(Ease::Linear)
          .OnComplete([skip] {
            if (!skip) return;
            const Vector2 at = skip->anchoredPosition();
            UITween::AnchoredMove(skip.get(), Vector2(at.x, at.y - kSkipSlide), kSkipTime)
                .SetDelay(kSkipDelay)
                .SetEase(Ease::Linear);
          });
    }
    return;
  }
  if (StoryPage) StoryPage->SetActive(false);
  StartCoroutine(LoadScene());
}

void LoadingScript::SkipStory() {
  if (skipped_) return;
  skipped_ = true;
  if (StoryPage) StoryPage->SetActive(false);
  if (DataLogManager* log = DataLogManager::Instance()) log->SendFOAEvent(Country());
  Prefs::SetInt(kFirstTimeKey, 0);
  Prefs::Save();
  StartCoroutine(LoadScene());
}

Coroutine LoadingScript::LoadScene() {
  co_await NextFrame{};
  currentValue = 0;
  if (LoadingSlider) LoadingSlider->SetValue(0);
  Scene* active = Scenes::GetActiveScene();
  const int next = (active ? active->buildIndex() : 0) + 1;
  asyncOperation = Scenes::LoadSceneAsync(next, LoadSceneMode::Single);
  if (asyncOperation) asyncOperation->allowSceneActivation = false;
  startLoadScene = true;
}

void LoadingScript::Update() {
  if (!startLoadScene || !asyncOperation) return;
  // A load whose activation is held waits at a progress of 0.9, so the division makes that a full
  // bar.
  const float target = asyncOperation->progress() / 0.9f;
  // At the default 0.25 the bar needs at least 4 seconds, however quick the load is.
  const float step = progressAnimationMultiplier * Time::deltaTime();
  currentValue = target > currentValue ? std::min(target, currentValue + step) : std::max(target, currentValue - step);
  if (LoadingSlider) LoadingSlider->SetValue(currentValue);
  if (NearlyOne(currentValue)) {
    if (DataLogManager* log = DataLogManager::Instance()) log->SendAOEvent(Country());
    asyncOperation->allowSceneActivation = true;
    // Ends the per-frame work, so the event is sent once.
    startLoadScene = false;
  }
}

}  // namespace game
