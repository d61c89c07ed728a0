/*
 * Reads and adjusts the current World's TimeState, narrowing its values to float for game code.
 * The inFixedTimeStep flag decides whether the general getters report the frame's clock or the
 * fixed step's.
 */
#include "engine/core/api/time.h"

#include <algorithm>

#include "engine/core/world/world.h"

namespace engine {

namespace {
TimeState& T() { return World::current()->time(); }
}  // namespace

// With a fixed step of 0.02 and a frame of 0.016, this gives 0.02 inside a step and 0.016 outside.
float Time::deltaTime() { return static_cast<float>(T().inFixedTimeStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().inFixedTimeStep ? T().fixedDeltaTime : T().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().inFixedTimeStep ? T().fixedUnscaledTime : T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
// The floor keeps the step above zero; 0 or a negative value becomes 0.0001.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// Negative scales become 0, so time pauses but is never scaled backwards.
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(0.0001f, seconds); }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

}  // namespace engine
