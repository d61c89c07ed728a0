/*
 * Runs the win screen from opening to exit. OnEnable only raises a flag, and Update then does the
 * set-up once: crashes give stars, stars give cash, and the star count picks the popup to open.
 * The win popup starts the coin coroutine and sends the summary; a reward changes star or
 * bonusCash and the coins run on the new total. The wallet is paid only on Next or Home, through
 * the run controller.
 */
#include "game/levels/screens/end_game_ui.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/number_format.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/screens/collect_all_stars_popup.h"
#include "game/levels/screens/level_stars.h"
#include "game/levels/screens/level_summary.h"
#include "game/levels/screens/run_hold.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {
AudioSystem* Audio() { return AudioSystem::Instance(); }
// Read afresh on each call, so the text, the coins and the payment use the run's puzzle cash of
// that moment; without a run it is 0.
int PuzzleCash() {
  const DeliveryController* run = DeliveryController::Instance();
  return run ? run->puzzleCash : 0;
}
}  // namespace

void EndGameUI::OnEnable() {
  setup = true;
  RunHold::Hold(this);
}

// activeSelf() is false when this object was itself switched off but still true when only a parent
// was, so Release can tell the two apart.
void EndGameUI::OnDisable() { RunHold::Release(this, gameObject()->activeSelf()); }

void EndGameUI::Start() {
  currentCash = moneyDisplayDataObj ? moneyDisplayDataObj->cash : 0;
  if (totalCashText) totalCashText->SetValue(currentCash);  // the wallet as it stands, until the coins land
}

void EndGameUI::Update() {
  if (setup) _Setup();
}

// The record set on this component goes before the run's own; the result is null when there is
// neither, and callers check for that.
const DeliveryDataTransferObj* EndGameUI::Record() const {
  if (deliData) return deliData.get();
  const DeliveryController* run = DeliveryController::Instance();
  return run ? run->deliveryDataTransferObj.get() : nullptr;
}

int EndGameUI::TotalCash() const { return addCash + bonusCash + PuzzleCash(); }

std::string EndGameUI::StarsKey(int level) { return std::to_string(level) + kStarsKeySuffix; }

void EndGameUI::_Setup() {
  // Clears what an earlier opening left: an old bonus would be paid again, and a taken exit would
  // block both buttons.
  bonusCash = 0;
  setup = false;
  exitTaken_ = false;
  _CaculateStar();
  _CaculateCash();
  _SetText();
  _PlayWinAnim();
  endTime = LevelSummary::EndTimeNow();
  _ActivePopup(star > 2);
}

void EndGameUI::_CaculateStar() {
  const DeliveryController* run = DeliveryController::Instance();
  star = LevelStars::ForCrashes(run ? run->crashCount : 0);
  _ActiveStar();
}

void EndGameUI::_ActiveStar() {
  for (const Ref<GameObject>& picture : stars) {
    if (picture) picture->SetActive(false);
  }
  // With star = 2, indexes 0 and 1 are shown; the size check covers a list with fewer pictures
  // than stars.
  for (int i = 0; i < static_cast<int>(stars.size()) && i < star; ++i) {
    if (stars[i]) stars[i]->SetActive(true);
  }
}

void EndGameUI::_CaculateCash() { addCash = LevelStars::CashFor(star); }

void EndGameUI::_SetText() {
  const DeliveryDataTransferObj* record = Record();
  if (levelText) levelText->SetText("LEVEL " + std::to_string(record ? record->level : 0));
  if (coinText) coinText->SetText(FormatN0(TotalCash()));
}

void EndGameUI::_PlayWinAnim() {
  if (playerAnimator) playerAnimator->SetInteger(kAnimIndex, Random::Range(0, kCheerPoses));
}

// Each call with true plays the sound, restarts the coins and sends a summary record, so star and
// addCash must be settled before it.
void EndGameUI::_ActivePopup(bool active) {
  GameObject* starsPopup = collectAllStarsPopup ? collectAllStarsPopup->gameObject() : nullptr;
  if (!active) {
    // The popup's object goes active before SetupClick, which starts a coroutine on it.
    if (starsPopup) starsPopup->SetActive(true);
    if (collectAllStarsPopup) collectAllStarsPopup->SetupClick();
    if (popup) popup->SetActive(false);
    return;
  }
  if (starsPopup) starsPopup->SetActive(false);
  if (AudioSystem* audio = Audio()) {
    audio->PauseMusic();
    audio->PlaySound(winSound, kSoundVolume);
  }
  if (popup) popup->SetActive(true);
  RestartCoins();
  SendDataLog();
}

void EndGameUI::RestartCoins() {
  // Stopped first, so that the old run can neither add coins to the cleared list nor start its
  // count later.
  if (coinRun_) StopCoroutine(coinRun_);
  for (const Ref<GameObject>& coin : flyingCoins_) {
    if (!coin) continue;
    coin->SetActive(false);  // gone from the screen now, destroyed at the end of the frame
    Object::Destroy(coin.get());
  }
  flyingCoins_.clear();
  if (totalCashText) totalCashText->Stop();
  coinRun_ = StartCoroutine(AnimateCoin());
}

// For a total of 1750 this sends 1750 / 500 = 3 coins, 0.1 s apart, then counts up by the full
// 1750; under 500 there are no coins and the count starts at once. currentCash stays unchanged, so
// a run after a reward starts again from the same wallet value.
Coroutine EndGameUI::AnimateCoin() {
  if (totalCashText) totalCashText->SetValue(currentCash);
  const int total = TotalCash();
  if (AudioSystem* audio = Audio()) audio->PlaySound(cashSound, kSoundVolume);
  // The two clamps meet at 0.9, so shortest can't exceed longest whatever values are set.
  const float shortest = Mathf::Clamp(minAnimDuration, 0.5f, 0.9f);
  const float longest = Mathf::Clamp(maxAnimDuration, 0.9f, 2.0f);
  for (int i = 0; i < total / kCashPerCoin; ++i) {
    if (coinPrefab && startTransform && endTransform) {
      GameObject* coin = Object::Instantiate(coinPrefab, startTransform->position(), Quaternion::identity(), transform());
      coin->transform()->SetLocalScale(Vector3::one());
      flyingCoins_.emplace_back(coin);
      Tween::Move(coin->transform(), endTransform->position(), Random::Range(shortest, longest))
          .SetEase(Ease::InOutBack)
          .OnComplete([coin = Ref<GameObject>(coin)] {
            if (coin) Object::Destroy(coin.get());
          });
    }
    co_await WaitForSeconds{kCoinInterval};
  }
  // Drops the coins that have landed and been destroyed; those still in flight stay listed for
  // RestartCoins to remove.
  std::erase_if(flyingCoins_, [](const Ref<GameObject>& coin) { return !coin; });
  if (totalCashText) totalCashText->CountTo(currentCash + total);
}

void EndGameUI::SendDataLog() {
  LevelSummary::Send(*this, Record(), endTime, "1", std::to_string(star), std::to_string(addCash));
}

void EndGameUI::_BttnBonusAd() {
  constexpr RewardedSlot kSlot = RewardedSlot::Delivery_x3Cash_RewardedAd;
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsRewardedLoaded(kSlot)) return;
  if (AudioSystem* audio = Audio()) audio->ResumeMusic();
  ads->ShowRewardedFor(kSlot, this, [this] { _BonusRewardDone(); });
}

void EndGameUI::_BonusRewardDone() {
  // With addCash 500 the first reward adds 1000, which makes the level's part 1500, three times
  // the original.
  bonusCash += 2 * addCash;
  _SetText();
  RestartCoins();
  Debug::Log("X3 Coin");
}

// Next and Home share this flag, as each pays the whole total: two quick taps would otherwise pay
// twice.
bool EndGameUI::TakeExit() {
  if (exitTaken_) return false;
  exitTaken_ = true;
  return true;
}

void EndGameUI::_BttnNext() {
  if (!TakeExit()) return;
  SaveGameProgress();
  if (AudioSystem* audio = Audio()) audio->ResumeMusic();
  if (LevelController* flow = LevelController::Instance()) flow->NextDeliveryScene();
}

void EndGameUI::_BttnHome() {
  if (!TakeExit()) return;
  SaveGameProgress();
  if (AudioSystem* audio = Audio()) audio->ResumeMusic();
  if (LevelController* flow = LevelController::Instance()) flow->ToMainMenu();
}

void EndGameUI::SaveGameProgress() {
  if (DeliveryController* run = DeliveryController::Instance()) run->_AddCash(TotalCash());
  SaveHighestStar();
}

// A level without stored stars counts as 0, and an equal result is simply written again. Without a
// record there is no level to build the key from, so no stars are stored, though the cash has been
// paid by then.
void EndGameUI::SaveHighestStar() {
  const DeliveryDataTransferObj* record = Record();
  if (!record) return;
  const std::string key = StarsKey(record->level);
  if (star < Prefs::GetInt(key, 0)) return;
  Prefs::SetInt(key, star);
  Prefs::Save();
}

const NamedOperations* EndGameUI::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<EndGameUI>({
      {"_BttnBonusAd", &EndGameUI::_BttnBonusAd},
      {"_BttnHome", &EndGameUI::_BttnHome},
      {"_BttnNext", &EndGameUI::_BttnNext},
  });
  return &ops;
}

}  // namespace game
