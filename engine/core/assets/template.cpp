/*
 * Keeps templates by name and builds a template's prototype when it is first asked for.
 */
#include "engine/core/assets/template.h"

#include "engine/core/detail/object_model.h"
#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {

GameObject* Template::prototype() const {
  if (GameObject* existing = prototype_.get()) return existing;
  World* world = World::current();
  if (!world) return nullptr;
  GameObject* root = detail::ObjectModel::CreateIn(name_, detail::ObjectModel::PrototypeScene(*world));
  Build(*root);
  // Cached only after Build returns, so a builder must not ask for its own template's prototype:
  // it would find none and build again without end.
  prototype_ = root;
  return root;
}

void TemplateStore::Register(std::string name, Template::Builder builder) {
  // The name is copied here because the next line moves it into the key. Registering a name again
  // destroys the earlier Template, so pointers from Find hold only until then.
  auto tmpl = std::make_unique<Template>(name, std::move(builder));
  templates_[std::move(name)] = std::move(tmpl);
}

const Template* TemplateStore::Find(std::string_view name) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Debug::LogError("No template named '" + std::string(name) + "'");
    return nullptr;
  }
  return it->second.get();
}

}  // namespace engine
