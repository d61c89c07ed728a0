/*
 * Keeps the names of layers 0 to 31 and turns lists of layers into bit masks. The static lookups
 * of LayerMask go through the current World's table and, without a World, answer as for an unknown
 * layer. Out-of-range numbers and unknown names are dropped without an error.
 */
#include "engine/core/object/layers.h"

#include "engine/core/world/world.h"

namespace engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void LayerTable::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) names_[static_cast<size_t>(layer)] = std::move(name);
}

std::string_view LayerTable::LayerToName(int layer) const {
  if (layer < 0 || layer >= 32) return {};
  return names_[static_cast<size_t>(layer)];
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
  LayerMask mask{0};
  for (int layer : layers) {
    // Layers 0 and 5 give 1 | 32 = 33.
    if (layer >= 0 && layer < 32) mask.value |= 1 << layer;
  }
  return mask;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask.value |= 1 << layer;
  }
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
  World* world = World::current();
  return world ? world->layers().NameToLayer(name) : -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  World* world = World::current();
  return world ? world->layers().LayerToName(layer) : std::string_view{};
}

}  // namespace engine
