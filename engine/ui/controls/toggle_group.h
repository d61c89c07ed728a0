#pragma once
#include <vector>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on (exactly one unless allowSwitchOff). Toggles join it while
// they are enabled. At start a group that does not allow switching off turns its first toggle
// on when none is, and keeps only the first of several.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns every other member off (notifying them when asked).
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void EnsureValidState();

  void Start() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Members() const;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
