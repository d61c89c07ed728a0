/*
 * Sends effects to the current World's haptics backend; Prepare only looks the system up, since
 * that alone constructs it and its recorder's reserved buffer.
 */
#include "engine/extras/haptics/haptics.h"

#include "engine/core/world/world.h"

namespace engine {

void HapticsSystem::SetBackend(std::shared_ptr<HapticsBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<RecordingHaptics>();
}

void Haptics::Play(HapticType type) {
  if (World* world = World::current()) world->System<HapticsSystem>().backend().Play(type);
}

void Haptics::Prepare() {
  if (World* world = World::current()) world->System<HapticsSystem>();
}

}  // namespace engine
