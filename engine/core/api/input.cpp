/*
 * Passes input queries to the InputState of the current World, which is looked up again on each
 * call. It keeps no state of its own, so a World must be current first.
 */
#include "engine/core/api/input.h"

#include "engine/core/world/world.h"

namespace engine {

namespace {
InputState& I() { return World::current()->input(); }
}  // namespace

int Input::touchCount() { return I().touchCount(); }
// Hands on a reference, not a copy; copy the Touch to keep its values.
const Touch& Input::GetTouch(int index) { return I().GetTouch(index); }
Vector2 Input::mousePosition() { return I().mousePosition(); }
bool Input::GetMouseButtonDown(int button) { return I().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return I().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return I().GetMouseButtonUp(button); }
bool Input::GetKeyDown(KeyCode key) { return I().GetKeyDown(key); }
bool Input::GetKey(KeyCode key) { return I().GetKey(key); }
bool Input::GetKeyUp(KeyCode key) { return I().GetKeyUp(key); }
bool Input::touchSupported() { return I().touchSupported; }
bool Input::mousePresent() { return I().mousePresent; }

}  // namespace engine
