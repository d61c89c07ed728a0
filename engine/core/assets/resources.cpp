/*
 * Keeps shared assets for the current World under a type and a name, and passes template requests
 * on to the World's template store. The typed Load and Add in the header come through here as void
 * pointers, so the type key alone says what a pointer refers to and makes the cast back valid.
 * Each entry point looks up World::current() anew and does nothing, or gives null, without one.
 */
#include "engine/core/assets/resources.h"

#include <map>

#include "engine/core/world/world.h"

namespace engine {

namespace {

// The World's typed assets by type, then name.
class ResourceStore : public WorldSystem {
 public:
  explicit ResourceStore(World&) {}

  std::shared_ptr<const void> Find(std::type_index type, std::string_view name) const {
    auto byType = assets_.find(type);
    if (byType == assets_.end()) return nullptr;
    auto it = byType->second.find(name);
    return it == byType->second.end() ? nullptr : it->second;
  }
  void Put(std::type_index type, std::string name, std::shared_ptr<const void> asset) {
    auto& named = assets_[type];
    if (asset) {
      named[std::move(name)] = std::move(asset);
    } else {
      // A null asset removes the name, so Find never meets a stored null.
      named.erase(name);
    }
  }

 private:
  std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> assets_;
};

}  // namespace

namespace detail {

std::shared_ptr<const void> FindResource(std::type_index type, std::string_view name) {
  World* world = World::current();
  if (!world) return nullptr;
  const ResourceStore* store = world->FindSystem<ResourceStore>();
  // A World without a store is treated like a name that was not found.
  return store ? store->Find(type, name) : nullptr;
}

void PutResource(std::type_index type, std::string name, std::shared_ptr<const void> asset) {
  if (World* world = World::current()) world->System<ResourceStore>().Put(type, std::move(name), std::move(asset));
}

}  // namespace detail

const Template* Resources::Load(std::string_view name) {
  World* world = World::current();
  return world ? world->templates().Find(name) : nullptr;
}

void Resources::Register(std::string name, Template::Builder builder) {
  if (World* world = World::current()) world->templates().Register(std::move(name), std::move(builder));
}

}  // namespace engine
