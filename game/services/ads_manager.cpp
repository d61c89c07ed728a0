#include "game/services/ads_manager.h"

#include <algorithm>

namespace game {

namespace {

bool OwnerAlive(ObjectHandle owner) {
  ObjectRegistry* registry = ObjectRegistry::current();
  return registry && registry->IsAlive(owner);
}

}  // namespace

bool AdsManager::ShowRewardedFor(RewardedSlot slot, const Object* owner, std::function<void()> handler) {
  if (!owner || !IsRewardedLoaded(slot)) return false;
  std::erase_if(pendingRewards_, [&](const PendingReward& p) {
    return !OwnerAlive(p.owner) || (p.slot == slot && p.owner == owner->handle());
  });
  pendingRewards_.push_back({slot, owner->handle(), std::move(handler)});
  ShowRewarded(slot);
  return true;
}

void AdsManager::RewardEarned(RewardedSlot slot) {
  // Taken out before they run: a handler may show another ad, which adds a new pending one.
  std::vector<PendingReward> due;
  for (auto it = pendingRewards_.begin(); it != pendingRewards_.end();) {
    if (it->slot == slot) {
      due.push_back(std::move(*it));
      it = pendingRewards_.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingReward& p : due) {
    if (OwnerAlive(p.owner) && p.handler) p.handler();
  }
  OnUserEarnedRewardEvent.Raise();
}

void AdsManager::RewardedClosed(RewardedSlot slot) {
  std::erase_if(pendingRewards_, [slot](const PendingReward& p) { return p.slot == slot; });
}

int AdsManager::PendingRewardCount() const {
  return static_cast<int>(std::count_if(pendingRewards_.begin(), pendingRewards_.end(),
                                        [](const PendingReward& p) { return OwnerAlive(p.owner); }));
}

}  // namespace game
