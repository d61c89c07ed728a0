/*
 * Passes text between game code and the clipboard backend of the current World; without a World,
 * writes are dropped and reads give empty text.
 */
#include "engine/extras/clipboard/clipboard.h"

#include "engine/core/world/world.h"

namespace engine {

void Clipboard::SetText(const std::string& text) {
  if (World* world = World::current()) world->System<ClipboardSystem>().backend().SetText(text);
}

std::string Clipboard::GetText() {
  World* world = World::current();
  return world ? world->System<ClipboardSystem>().backend().GetText() : std::string();
}

}  // namespace engine
