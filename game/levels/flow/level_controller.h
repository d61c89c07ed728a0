#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/controls/slider.h"
#include "game/base/static_instance.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// One row of the level-to-map table: level `level` is played on the map scene "map{map}".
struct LevelMap {
  int level = 0;
  int map = 0;
};

// The level flow on the persistent "LevelManager" object: which scenes a level, the town and the
// main menu load, the loading cover and its bar, the highest level reached, the interstitial
// pacing, and the two events that a level has loaded and that a puzzle starts or ends.
class LevelController : public StaticInstance<LevelController> {
 public:
  int DeliveryScene = 2;
  int MainmenuScene = 1;
  std::string MyTownScene = "MyTown";
  std::string k_highestLevelPrefKey = "HighestLevel";
  float totalProgress = 0;
  int targetMapIndex = 0;
  std::vector<LevelMap> levelMaps;
  Ref<GameObject> loadingUI;
  Ref<Slider> loadingSlider;
  float smoothLoadingSpeed = 0.25f;
  bool isloading = false;
  std::vector<AsyncOperationPtr> LoadLevelAsync;
  Ref<DeliveryDataTransferObj> m_deliData;
  AudioClipPtr inGameBGM;
  AudioClipPtr mainmenuBGM;
  int playedCount = 0;
  int loadCount = 0;  // interstitials requested; read and reset by the ad manager

  // Raised with true when a puzzle scene has loaded over the level, false when it has gone.
  static inline Event<bool> OnPuzzleTrigger;
  // Raised when a level (or the town) has finished loading.
  static inline Event<> OnLevelChanged;

  void Start() override;

  void LoadDeliverySceneMain();
  void NextDeliveryScene();
  void ReloadDeliveryScene();
  void ReloadPuzzle();
  // That copy of a puzzle scene goes and a fresh copy of the same scene loads additively: the
  // copy by its handle, as another of the same name may still be unloading, and by its own
  // name, as a puzzle opened by itself has no id in the record. The new copy is requested
  // first, so that even a puzzle scene loaded by itself is never the last scene to go.
  void ReloadPuzzle(Scene* puzzleScene);
  void ToMainMenu();
  void LoadMyTown();
  // Loads the town single behind the loading cover; does nothing while another load runs.
  Coroutine LoadMyTownGameplay();
  void ShowInterstitialAds();
  void SaveHighestLevel();
  void TriggerPuzzleControl(bool puzzleActivate);
  int HighestLevel() const;

  const NamedOperations* Operations() const override;

 private:
  Coroutine LevelSceneProgress(bool unloadMap, int unloadMapIndex);
  void ShowCover();
  void MoveBar(float t);
};

// The frame-rate manager on the same object.
class LevelManagerControl : public Singleton<LevelManagerControl> {
 public:
  std::vector<AsyncOperationPtr> scenesLoading;
  static inline bool isSceneLoadingDone = false;

  Coroutine GetSceneLoadProgress();

 protected:
  void Awake() override;
};

}  // namespace game
