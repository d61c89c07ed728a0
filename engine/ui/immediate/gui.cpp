/*
 * Runs the immediate-mode pass and collects its labels. Draw opens the pass, calls OnGUI on the
 * registered behaviours, and swaps the finished list into shown_; GUI::Label appends only while
 * that pass is open.
 */
#include "engine/ui/immediate/gui.h"

#include <algorithm>

#include "engine/core/world/world.h"

namespace engine {

void GUI::Label(Rect position, std::string text, const GUIStyle& style) {
  GuiSystem* system = GuiSystem::Current();
  if (!system || !system->inPass_) return;
  system->drawing_.push_back(GuiLabel{position, std::move(text), style});
}

void GuiBehaviour::OnEnable() {
  // Enabling again must not add a second entry. Without a World the flag stays false, so a later
  // enable tries again.
  if (registered_) return;
  if (GuiSystem* system = GuiSystem::Current()) {
    system->Add(*this);
    registered_ = true;
  }
}

GuiSystem::GuiSystem(World& world) {
  world.AddHook(frame_order::kImmediateGui, [this] { Draw(); });
}

GuiSystem* GuiSystem::Current() {
  World* world = World::current();
  return world ? &world->System<GuiSystem>() : nullptr;
}

void GuiSystem::Add(GuiBehaviour& behaviour) { behaviours_.emplace_back(&behaviour); }

void GuiSystem::Draw() {
  std::erase_if(behaviours_, [](const Ref<GuiBehaviour>& ref) { return !ref; });
  drawing_.clear();
  inPass_ = true;
  // By index: an OnGUI may enable another GuiBehaviour, which then draws from the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    // Fetched anew on each turn, since an earlier OnGUI may have destroyed this behaviour or made
    // the vector reallocate.
    GuiBehaviour* behaviour = behaviours_[i].get();
    if (behaviour && behaviour->isActiveAndEnabled()) behaviour->OnGUI();
  }
  inPass_ = false;
  shown_.swap(drawing_);
}

}  // namespace engine
