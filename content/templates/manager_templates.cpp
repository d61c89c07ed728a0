/*
 * Registers one builder function per manager name. A builder receives the template's root object,
 * adds the game components to it and hangs child objects such as audio sources and canvases below.
 * It then fills the components' public fields with scene names, loaded records and plain pointers
 * to those children. The builders do not call one another; the ads manager reaches the level
 * controller's load counter through LevelController::Instance at the moment it is asked for.
 */
#include "content/templates/manager_templates.h"

#include "content/assets/data_assets.h"
#include "content/scenes/build_list.h"
#include "content/ui/screen_builders.h"
#include "engine/ui/ui.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/money_display_data.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "game/services/rank_manager.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace content {

using namespace engine;

namespace {

// Music and effects get a source each, so the loop flag set for the music does not touch the
// effects.
void BuildSoundManager(GameObject& root) {
  auto* music = GameObject::Create("Music", root.transform())->AddComponent<AudioSource>();
  music->SetLoop(true);
  auto* sounds = GameObject::Create("Sounds", root.transform())->AddComponent<AudioSource>();
  auto* audio = root.AddComponent<game::AudioSystem>();
  audio->_musicSource = music;
  audio->_soundsSource = sounds;
}

void BuildLevelManager(GameObject& root) {
  auto* flow = root.AddComponent<game::LevelController>();
  root.AddComponent<game::LevelManagerControl>();
  flow->DeliveryScene = kDeliveryScene;
  flow->MainmenuScene = kMainMenuScene;
  flow->MyTownScene = kTownSceneName;
  flow->k_highestLevelPrefKey = kHighestLevelPrefKey;
  flow->m_deliData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  // Forty levels share a map index: levels 1 to 40 give 0, and level 41 gives (41 - 1) / 40 = 1.
  // Without the subtraction level 40 would already fall on index 1.
  for (int level = 1; level <= 40 * kMapSceneCount; ++level) flow->levelMaps.push_back({level, (level - 1) / 40});
  // Looped on the music channel by Next, the town and Home.
  flow->inGameBGM = AudioClip::Create("bgm_ingame", 24);
  flow->mainmenuBGM = AudioClip::Create("bgm_mainmenu", 16);

  // The loading cover: a full-screen panel with a progress bar, above every other canvas.
  GameObject* canvas = CreateUIObject("LoadingCanvas", root.transform());
  canvas->AddComponent<Canvas>()->sortingOrder = 100;
  canvas->AddComponent<CanvasScaler>();
  auto* cover = CreateUIObject<Image>("LoadingUI", canvas->transform());
  cover->SetColor(Color(0.1f, 0.12f, 0.18f, 1));
  auto* coverRect = cover->GetComponent<RectTransform>();
  // Anchors in opposite corners with a zero size delta stretch the cover to its parent, whatever
  // the screen size.
  coverRect->SetAnchors({0, 0}, {1, 1});
  coverRect->SetSizeDelta({0, 0});
  auto* bar = CreateUIObject<Slider>("LoadingBar", cover->transform());
  bar->GetComponent<RectTransform>()->SetSizeDelta({800, 40});
  // The bar runs up to 100, so progress has to be written to it as a percentage and not as a
  // fraction of 1.
  bar->SetMaxValue(100);
  flow->loadingUI = cover->gameObject();
  flow->loadingSlider = bar;
}

// The simulator's unit ids: the ad network answers any id, these only name the placements.
void BuildAdsManager(GameObject& root) {
  auto* ads = root.AddComponent<game::AdsManager>();
  ads->bottomBannerAdIdAndroid = "sim-banner-bottom";
  ads->afkBannerAdIdAndroid = "sim-banner-idle";
  ads->interestialAdIdAndroid = "sim-interstitial-0";
  ads->interestialAdIdAndroid1 = "sim-interstitial-1";
  ads->interestialAdIdAndroid2 = "sim-interstitial-2";
  ads->rewardAdIdAndroid = {"sim-rewarded-collect-star", "sim-rewarded-delivery-x3", "sim-rewarded-puzzle-skip-nonplay",
                            "sim-rewarded-puzzle-skip-played", "sim-rewarded-puzzle-x3", "sim-rewarded-skin-watch",
                            "sim-rewarded-skin-cash"};
  ads->rewardSound = AudioClip::Create("reward", 0.6f);
  // The controller is looked up at each call instead of being captured, because it belongs to
  // another template and may not exist at that moment. The caller gets a pointer to the live
  // counter, so it can change the count as well as read it, and has to accept null.
  ads->levelLoadCount = []() -> int* {
    game::LevelController* flow = game::LevelController::Instance();
    return flow ? &flow->loadCount : nullptr;
  };

  // The frame of the idle banner (a medium rectangle in the centre) with its close control.
  GameObject* canvas = ui::ScreenCanvas("AFKCanvas", 95);
  canvas->transform()->SetParent(root.transform(), false);
  auto* frame = ui::Panel("AFKBannerUI", canvas->transform(), {0, 0}, {340, 320}, Color(0.1f, 0.12f, 0.18f, 1));
  Text* title = ui::Label("AFKTitle", frame->transform(), {0, 135}, {320, 40}, 26);
  title->SetText("Still there?");
  title->SetColor(Color(1, 1, 1, 1));
  GameObject* close = ui::ButtonObject("AFKClose", frame->transform(), {0, -130}, "Close", {160, 50});
  // The handler holds a plain pointer to the manager. The button sits below the manager's own
  // root, so the two belong to one object tree.
  close->GetComponent<Button>()->onClick.Add([ads] { ads->CloseAFKUI(); });
  ads->AFKBannerUI = frame->gameObject();
}

void BuildDataLog(GameObject& root) {
  auto* log = root.AddComponent<game::DataLogManager>();
  root.AddComponent<game::RankManager>();
  log->UserDataValue = Assets::Load<game::UserDataScriptableObject>(kUserData);
  log->MoneyDisplayValue = Assets::Load<game::MoneyDisplayData>(kMoneyData);
}

}  // namespace

void RegisterManagerTemplates(TemplateStore& templates) {
  templates.Register("SoundManager", BuildSoundManager);
  templates.Register("AdsManager", BuildAdsManager);
  templates.Register("LevelManager", BuildLevelManager);
  templates.Register("DataLog", BuildDataLog);
}

}  // namespace content
