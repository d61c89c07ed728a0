#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/text.h"
#include "game/delivery/run/run_screens.h"
#include "game/foundation/money_display_data.h"
#include "game/levels/screens/animated_number_text.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

class CollectAllStarsPopup;

// The win screen on the delivery scene's end-game object, opened when the vehicle reaches the
// end of the road. While its object is active it stops the vehicle and holds the run. The frame
// after it opens it turns the run's crash count into stars (LevelStars) and the stars into the
// level's cash; with three stars the win popup opens at once, with fewer the collect-all-stars
// popup first offers the third star for a rewarded ad.
//
// The win popup plays the win sound over the paused music, flies one coin per 500 of the cash
// into the wallet counter, which then counts up, and sends the level summary record (win flag
// "1"). x3 shows the triple-cash rewarded ad: each reward adds twice the level cash again.
// Next and Home pay level cash + bonus + the run's puzzle cash into the wallet in one change
// (action 1), keep the level's stars when not fewer than stored, resume the music and hand over
// to the level flow. Leaving any other way pays nothing.
//
// A tap on Next or Home acts once per opening: a second one (or Home after Next) does nothing.
// A reward pays only the show it answers (AdsManager::ShowRewardedFor). A new coin run (after
// x3) first stops the coins and the count of the one before.
class EndGameUI : public EndGameScreen {
 public:
  Ref<MoneyDisplayData> moneyDisplayDataObj;
  Ref<CollectAllStarsPopup> collectAllStarsPopup;
  Ref<Animator> playerAnimator;  // the driver on the screen; "AnimIndex" 0 to 2 are cheers
  Ref<Text> levelText;
  Ref<Text> coinText;
  int star = 0;  // stars of this result, 0 to 3
  std::vector<Ref<GameObject>> stars;  // the star pictures in order; the first `star` are shown
  int addCash = 0;    // cash reward of the stars
  int bonusCash = 0;  // added by the triple-cash ad
  bool setup = false;  // set when the object is enabled; the set-up runs on the next frame
  Ref<GameObject> popup;  // the win popup
  Ref<DeliveryDataTransferObj> deliData;
  AudioClipPtr winSound;
  Ref<AnimatedNumberText> totalCashText;  // the wallet counter
  Ref<Transform> startTransform;  // where the flying coins start
  Ref<Transform> endTransform;    // and where they land
  const Template* coinPrefab = nullptr;  // one flying coin
  float minAnimDuration = 0.7f;  // a coin's flight time: at least this (0.5 to 0.9)
  float maxAnimDuration = 1.2f;  // and at most this (0.9 to 2.0)
  AudioClipPtr cashSound;
  DateTime endTime;  // when the level ended, UTC+7
  int currentCash = 0;  // the wallet's cash when the component started

  static constexpr int kCashPerCoin = 500;
  static constexpr float kCoinInterval = 0.1f;
  static constexpr float kSoundVolume = 0.5f;
  static constexpr const char* kAnimIndex = "AnimIndex";
  static constexpr int kCheerPoses = 3;  // AnimIndex 0 to 2
  static constexpr const char* kStarsKeySuffix = "_stars_";

  // true shows the win popup (sound, coins, summary), false the collect-all-stars popup.
  void _ActivePopup(bool active);
  // "LEVEL n"; the cash total in "{0:n0}".
  void _SetText();
  // `star` from the run's crash count, then _ActiveStar().
  void _CaculateStar();
  // Hides every star picture, then shows the first `star`.
  void _ActiveStar();
  // `addCash` from `star`.
  void _CaculateCash();
  // The x3 button: nothing unless the triple-cash ad has loaded; else the music resumes and
  // the ad shows, _BonusRewardDone answering its reward.
  void _BttnBonusAd();
  void _BonusRewardDone();
  void _BttnHome();
  void _BttnNext();

  // Level cash + bonus + puzzle cash, as shown and paid.
  int TotalCash() const;
  // The key of a level's stored stars: "12_stars_" for level 12.
  static std::string StarsKey(int level);

  const NamedOperations* Operations() const override;

 protected:
  // Shows: the set-up is due and the run is held. Hides: the hold goes and driving stays off.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void _Setup();
  void _PlayWinAnim();
  void SaveGameProgress();
  void SaveHighestStar();
  void SendDataLog();
  Coroutine AnimateCoin();
  // Stops the coin run that goes (its coins and its count) and starts a new one.
  void RestartCoins();
  // Next or Home: once per opening.
  bool TakeExit();
  const DeliveryDataTransferObj* Record() const;

  CoroutineRef coinRun_;
  std::vector<Ref<GameObject>> flyingCoins_;
  bool exitTaken_ = false;
};

}  // namespace game
