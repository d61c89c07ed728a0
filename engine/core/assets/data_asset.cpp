/*
 * Creates named assets from registered factories on first request and hands out raw pointers,
 * while loaded_ owns the objects until Clear destroys them.
 */
#include "engine/core/assets/data_asset.h"

#include "engine/core/log/debug.h"
#include "engine/core/world/world.h"

namespace engine {

// A later factory under the same name replaces the earlier one, but an asset already loaded stays
// as it is.
void AssetRegistry::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

DataAsset* AssetRegistry::Load(std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
  auto factory = factories_.find(name);
  if (factory == factories_.end()) {
    Debug::LogError("No data asset named '" + std::string(name) + "'");
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = factory->second();
  DataAsset* raw = asset.get();
  raw->SetName(std::string(name));
  // Stored before OnLoad runs, so an OnLoad that asks for its own name, directly or through
  // another asset, gets this object instead of creating another without end.
  loaded_.emplace(std::string(name), std::move(asset));
  raw->OnLoad();
  return raw;
}

void AssetRegistry::ReportWrongType(std::string_view name, const char* type) const {
  Debug::LogError("Data asset '" + std::string(name) + "' is not a " + type);
}

AssetRegistry* Assets::CurrentRegistry() {
  World* world = World::current();
  return world ? &world->assets() : nullptr;
}

}  // namespace engine
