/*
 * Keeps a group's member toggles and the limit on how many are on. The loops that change toggles
 * walk the copy made by Members, since SetIsOn raises callbacks that may register or unregister
 * toggles. Each change goes back through Toggle::Set, which consults allowSwitchOff and
 * AnyTogglesOn here.
 */
#include "engine/ui/controls/toggle_group.h"

#include <algorithm>

#include "engine/ui/controls/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_) {
    if (Toggle* t = ref.get()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.get() == &toggle; })) {
    toggles_.emplace_back(&toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Entries whose toggle is gone are swept out at the same time.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : Members()) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  for (Toggle* t : Members()) {
    if (t == &toggle) continue;
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool oldAllow = allowSwitchOff;
  // Without this, Set would refuse to turn off the last toggle that is on.
  allowSwitchOff = true;
  for (Toggle* t : Members()) {
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> members = Members();
  if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(*members.front());
  }
  std::vector<Toggle*> on = ActiveToggles();
  // Starts at 1, so the first in registration order stays on: of A, C and D, only C and D go off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
