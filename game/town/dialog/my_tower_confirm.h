#pragma once
#include <optional>
#include <string>

#include "engine/tween/ease.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"
#include "game/town/buildings/building_map.h"
#include "game/town/my_tower_events_controller.h"

namespace game {

class AdsManager;
class BuildingManager;

// The town's unlock and upgrade dialog. Two panels slide between a closed and an open anchored
// position; opening one slides the other closed. A panel shows each requirement in an accept or
// deny colour; its accept button reports through the hub whether the action is allowed, and the
// building manager carries it out.
//
// The accept button acts once per opening, and its answer is worked out again at the tap from
// the building as it is then (BuildingManager::CanUnlock / CanUpgrade), so a second tap, or cash
// spent while the panel was open, buys nothing. The component also keeps the interstitial slot
// fresh: whenever an ad closes it asks the ad manager for a new one.
class MyTowerConfirm : public Behaviour {
 public:
  Ref<MyTowerEventsController> m_myTowerEvent;
  Ref<RectTransform> unlockDialog;
  Ref<RectTransform> upgradeDialog;
  Ref<Image> upgradeButton;
  Ref<Image> unlockButton;
  Vector2 openPosition;
  Vector2 closePosition;
  float toggleTimer = 0.5f;
  Ease easeToggle = Ease::Linear;
  Ref<Text> starRequire;      // unlock panel: stars
  Ref<Text> unlockRequire;    // unlock panel: cash
  Ref<Text> employeeRequire;  // upgrade panel: stars
  Ref<Text> upgradeRequire;   // upgrade panel: cash
  Ref<Text> unlockButtonText;
  Ref<Text> upgradeButtonText;
  Ref<Text> nextLevelText;
  Ref<Text> nextLevelBenifit;
  Color accecptButtonText{1, 1, 1, 1};
  Color denyButtonText{1, 0.75f, 0.75f, 1};
  Color textAccecpt{0.15f, 0.6f, 0.2f, 1};
  Color textDeny{0.85f, 0.15f, 0.15f, 1};
  bool canUpgrade = false;
  bool canUnlock = false;
  std::string targetBuilding;
  Ref<Image> dimBG;
  // Whose buildings the accept buttons test again at the tap.
  Ref<BuildingManager> buildingManager;

  // Open a panel for the building: gotRequirement, the star total meets the price; gotMoney, the
  // cash covers it; currentCash, the balance already formatted.
  void ToggleUnlock(const BuildingMap& targetBuilding, bool gotRequirement, bool gotMoney, const std::string& currentCash);
  void ToggleUpgrade(const BuildingMap& targetBuilding, bool gotRequirement, bool gotMoney, const std::string& currentCash);
  // The accept buttons.
  void ConfirmUnlock();
  void ConfirmUpgrade();
  // Slides both panels closed; also the close buttons.
  void CloseDialog();
  void RequestInitAd();
  // Listener of AdsManager::OnAdClosedEvent.
  void RequestNewInterstitialAd();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Panel { None, Unlock, Upgrade };
  void Open(Panel panel);
  // The accept tap's answer, tested again now; none when that panel is not open (a tap acts
  // once per opening).
  std::optional<bool> AnswerOnce(Panel panel, bool (BuildingManager::*test)(const BuildingMap&) const);
  void Slide(RectTransform* panel, Vector2 to) const;
  static void Show(const Ref<Text>& label, const std::string& text, Color color);
  Panel open_ = Panel::None;
  Ref<AdsManager> ads_;
};

}  // namespace game
