/*
 * Loads levels and the town as asynchronous scene operations behind a cover. A level is the
 * delivery scene plus one map scene, both additive: LoadDeliverySceneMain queues the operations in
 * LoadLevelAsync, and LevelSceneProgress waits for them, activates the map, unloads what the level
 * replaces and raises OnLevelChanged. isloading is the shared guard, set before the first scene
 * request and cleared once the operations are done; level and town loads asked for in between are
 * dropped.
 */
#include "game/levels/flow/level_controller.h"

#include <algorithm>

#include "game/foundation/audio_system.h"
#include "game/levels/flow/map_scene_name.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "game/shared/map_progress.h"

namespace game {

namespace {
bool IsLoaded(Scene* scene) { return scene && scene->isLoaded(); }
}  // namespace

void LevelController::Start() {
  if (loadingUI) loadingUI->SetActive(isloading);
}

int LevelController::HighestLevel() const { return Prefs::GetInt(k_highestLevelPrefKey, 1); }

void LevelController::SaveHighestLevel() {
  if (!m_deliData) return;
  int level = m_deliData->level;
  // An equal level passes and is saved again. With topPassedLevel at 3, 9 stored and level 5,
  // topPassedLevel becomes 5 while the stored value stays 9.
  if (level < Tarnix::MapProgress::topPassedLevel) return;
  Tarnix::MapProgress::topPassedLevel = level;
  // Never lowered: the map's value may lag behind what is stored.
  Prefs::SetInt(k_highestLevelPrefKey, std::max(level, Prefs::GetInt(k_highestLevelPrefKey, 1)));
  Prefs::Save();
}

void LevelController::LoadDeliverySceneMain() {
  if (isloading || !m_deliData) return;
  SaveHighestLevel();
  isloading = true;
  LoadLevelAsync.clear();

  // A level without a row in levelMaps plays on map 0; if a level is listed twice, its first row
  // wins.
  int newMap = 0;
  for (const LevelMap& row : levelMaps) {
    if (row.level == m_deliData->level) {
      newMap = row.map;
      break;
    }
  }
  int oldMap = targetMapIndex;

  // On a restart or a next level the old delivery scene is still loaded, so its unloading is
  // queued too and counts towards the bar.
  if (IsLoaded(Scenes::GetSceneByBuildIndex(DeliveryScene))) {
    LoadLevelAsync.push_back(Scenes::UnloadSceneAsync(DeliveryScene));
  }
  LoadLevelAsync.push_back(Scenes::LoadSceneAsync(DeliveryScene, LoadSceneMode::Additive));
  if (newMap != oldMap) targetMapIndex = newMap;
  // Tested apart from the index change: targetMapIndex starts at 0, so a first level on map 0
  // changes no index yet still has to load map0. Consecutive levels on one map keep the loaded
  // scene.
  if (!IsLoaded(Scenes::GetSceneByName(MapSceneName(targetMapIndex)))) {
    if (loadingSlider) {
      loadingSlider->SetMaxValue(100);
      loadingSlider->SetValue(0);
    }
    AsyncOperationPtr map = Scenes::LoadSceneAsync(MapSceneName(targetMapIndex), LoadSceneMode::Additive);
    map->allowSceneActivation = true;
    LoadLevelAsync.push_back(map);
  }
  // targetMapIndex has already moved on, so the old index is handed over for the unload.
  StartCoroutine(LevelSceneProgress(newMap != oldMap, oldMap));
}

// Copies isloading to the cover, so a caller has to change the flag first.
void LevelController::ShowCover() {
  if (loadingUI) loadingUI->SetActive(isloading);
}

// The bar moves from its value towards totalProgress by t clamped to 0..1.
void LevelController::MoveBar(float t) {
  // Every operation weighs the same. Two at 1.0 and 0.5 give a totalProgress of 75, and a bar at
  // 40 with t = 0.2 moves to 47.
  float sum = 0;
  for (const AsyncOperationPtr& op : LoadLevelAsync) sum += op->progress();
  totalProgress = LoadLevelAsync.empty() ? 0 : sum / static_cast<float>(LoadLevelAsync.size()) * 100;
  if (loadingSlider) loadingSlider->SetValue(Mathf::Lerp(loadingSlider->value(), totalProgress, Mathf::Clamp01(t)));
}

Coroutine LevelController::LevelSceneProgress(bool unloadMap, int unloadMapIndex) {
  ShowCover();
  float t = 0;
  Time::SetTimeScale(1);
  totalProgress = 0;
  // The loop suspends between frames, so it walks its own copy; a change to the public list
  // meanwhile cannot invalidate the iteration.
  std::vector<AsyncOperationPtr> ops = LoadLevelAsync;
  for (const AsyncOperationPtr& op : ops) {
    // The operations are waited for in turn though they run together, so one that finished during
    // an earlier wait costs no extra frame.
    while (!op->isDone()) {
      MoveBar(t);
      // t accumulates here: at a speed of 0.25 it reaches 1 after four seconds of delta time, and
      // from then on the bar sits right at totalProgress.
      t += smoothLoadingSpeed * Time::deltaTime();
      co_await NextFrame{};
    }
  }
  if (DataLogManager* log = DataLogManager::Instance()) log->SendGamePlaySelectionEvent("Delivery");
  co_await WaitForEndOfFrame{};

  // Cleared before OnLevelChanged is raised, so a listener may start another load; the flag is
  // then true again and the later ShowCover keeps the cover up.
  isloading = false;
  // The new map becomes the active scene before the old one is unloaded, so the active scene is
  // not the one being removed.
  if (Scene* map = Scenes::GetSceneByName(MapSceneName(targetMapIndex)); IsLoaded(map)) Scenes::SetActiveScene(map);
  if (unloadMap) {
    if (Scene* old = Scenes::GetSceneByName(MapSceneName(unloadMapIndex)); IsLoaded(old)) Scenes::UnloadSceneAsync(old);
  }
  if (Scene* menu = Scenes::GetSceneByBuildIndex(MainmenuScene); IsLoaded(menu)) Scenes::UnloadSceneAsync(menu);
  co_await WaitForEndOfFrame{};

  OnLevelChanged.Raise();
  ShowCover();
  Time::SetTimeScale(1);
  // Called before the count goes up, so this load is not yet included in the decision.
  ShowInterstitialAds();
  playedCount += 1;
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestBanner();
}

void LevelController::NextDeliveryScene() {
  // A second press while a load runs is dropped whole: the level must not move twice.
  if (isloading || !m_deliData) return;
  // Both events report the level just finished, so they must be sent before the level goes up. The
  // load then saves the new, higher level.
  if (DataLogManager* log = DataLogManager::Instance()) {
    log->SendLevelAchievedEvent(m_deliData->level);
    log->SendAchievedLevelEvent(m_deliData->level);
  }
  m_deliData->level += 1;
  LoadDeliverySceneMain();
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayMusic(inGameBGM, true);
}

void LevelController::ReloadDeliveryScene() {
  if (isloading) return;
  // A reload raises this event twice: here, while the old scenes are still loaded, and again when
  // the new load ends.
  OnLevelChanged.Raise();
  LoadDeliverySceneMain();
}

void LevelController::ReloadPuzzle() {
  if (!m_deliData || m_deliData->puzzleID.empty()) return;
  // The unload finds its scene by name, so it is requested first, while only the old copy bears
  // that name.
  Scenes::UnloadSceneAsync(m_deliData->puzzleID);
  Scenes::LoadScene(m_deliData->puzzleID, LoadSceneMode::Additive);
}

void LevelController::ReloadPuzzle(Scene* puzzleScene) {
  if (!puzzleScene || !puzzleScene->isLoaded()) return;
  Scenes::LoadScene(puzzleScene->buildIndex(), LoadSceneMode::Additive);
  Scenes::UnloadSceneAsync(puzzleScene);
}

void LevelController::ToMainMenu() {
  // Single mode replaces all loaded scenes, so the level and map scenes need no unloading of their
  // own.
  Scenes::LoadScene(MainmenuScene, LoadSceneMode::Single);
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayMusic(mainmenuBGM, true);
}

void LevelController::LoadMyTown() {
  if (isloading) return;
  StartCoroutine(LoadMyTownGameplay());
}

Coroutine LevelController::LoadMyTownGameplay() {
  if (isloading) co_return;  // started directly as well as through LoadMyTown
  isloading = true;
  ShowCover();
  // Replaces the list, so the bar follows this one operation and no leftovers from an earlier
  // level load.
  LoadLevelAsync = {Scenes::LoadSceneAsync(MyTownScene, LoadSceneMode::Single)};
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayMusic(inGameBGM, true);
  if (loadingSlider) {
    loadingSlider->SetValue(0);
    loadingSlider->SetMaxValue(100);
  }
  totalProgress = 0;
  float t = 0;
  AsyncOperationPtr op = LoadLevelAsync.front();
  while (!op->isDone()) {
    MoveBar(t);
    // Set, not added: the bar closes the same small fraction of its gap every frame.
    t = smoothLoadingSpeed * Time::deltaTime();
    co_await NextFrame{};
  }
  co_await WaitForEndOfFrame{};
  isloading = false;
  OnLevelChanged.Raise();
  ShowCover();
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestBanner();
}

void LevelController::ShowInterstitialAds() {
  // Starting from 0 and called only at the end of level loads, this requests an ad on the third,
  // fifth and seventh load: the reset to 0 is followed at once by that load's own increment.
  if (playedCount < 2) return;
  playedCount = 0;
  loadCount += 1;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
}

void LevelController::TriggerPuzzleControl(bool puzzleActivate) { OnPuzzleTrigger.Raise(puzzleActivate); }

const NamedOperations* LevelController::Operations() const {
  // Built on the first call and shared by all instances. The strings are separate from the method
  // names, so renaming a method does not change its key.
  static const NamedOperations ops = NamedOperations::Of<LevelController>({
      {"LoadDeliverySceneMain", &LevelController::LoadDeliverySceneMain},
      {"NextDeliveryScene", &LevelController::NextDeliveryScene},
      {"ReloadDeliveryScene", &LevelController::ReloadDeliveryScene},
      {"ReloadPuzzle", &LevelController::ReloadPuzzle},
      {"ToMainMenu", &LevelController::ToMainMenu},
      {"LoadMyTown", &LevelController::LoadMyTown},
      {"ShowInterstitialAds", &LevelController::ShowInterstitialAds},
      {"SaveHighestLevel", &LevelController::SaveHighestLevel},
      {"TriggerPuzzleControl", &LevelController::TriggerPuzzleControl},
  });
  return &ops;
}

void LevelManagerControl::Awake() {
  Singleton<LevelManagerControl>::Awake();
  Application::SetTargetFrameRate(60);
}

Coroutine LevelManagerControl::GetSceneLoadProgress() {
  for (;;) {
    // A null entry counts as finished, and so does an empty list, which ends the loop without
    // waiting for a next frame.
    bool all = std::all_of(scenesLoading.begin(), scenesLoading.end(), [](const AsyncOperationPtr& op) { return !op || op->isDone(); });
    if (all) break;
    co_await NextFrame{};
  }
  co_await WaitForEndOfFrame{};
  // The flag is static and is not set back to false here, so it stays true for a later run unless
  // something else clears it.
  isSceneLoadingDone = true;
}

}  // namespace game
