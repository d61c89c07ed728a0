/*
 * Implements the parts of Behaviour that reach beyond the component: enabled changes go to the
 * object model, coroutines to the current World's scheduler, and named calls to the table returned
 * by Operations().
 */
#include "engine/core/object/behaviour.h"

#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {

// A copy keeps the enabled flag; its lifecycle starts afresh.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored first, so the refresh sees the new value. Without a game object only the
  // flag changes.
  if (gameObject()) detail::ObjectModel::RefreshBehaviour(*World::current(), *this);
}

CoroutineRef Behaviour::StartCoroutine(Coroutine routine) {
  GameObject* go = gameObject();
  // The null test must come first, as the others dereference go. A disabled behaviour on an active
  // object passes.
  if (!go || !go->activeInHierarchy() || isBeingDestroyed()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + (go ? go->name() : std::string("?")) +
                    "' is inactive");
    return {};
  }
  return World::current()->coroutines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineRef routine) { World::current()->coroutines().Stop(routine); }

void Behaviour::StopAllCoroutines() { World::current()->coroutines().StopAll(this); }

bool Behaviour::CallOperation(std::string_view name, const OperationArg& arg) {
  const NamedOperations* ops = Operations();
  // Operations() returns null by default, so a class without a table simply yields false.
  const NamedOperations::Invoker* invoke = ops ? ops->Find(name) : nullptr;
  if (!invoke) return false;
  (*invoke)(*this, arg);
  return true;
}

}  // namespace engine
