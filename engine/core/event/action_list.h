#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event/event.h"

namespace engine {

// The actions bound to a button or a tutorial step in the editor: content builders fill it,
// the owning component invokes it. Built on Event so it shares its semantics (snapshot raise,
// targets that are gone are skipped).
class ActionList {
 public:
  // `target` is the object the action works on; the action is skipped once it is destroyed.
  EventToken Add(std::function<void()> action, const Object* target = nullptr) {
    return event_.Add(std::move(action), target);
  }
  void Remove(EventToken token) { event_.Remove(token); }
  void Invoke() const { event_.Raise(); }
  void Clear() { event_.Clear(); }
  size_t count() const { return event_.count(); }

 private:
  Event<> event_;
};

}  // namespace engine
