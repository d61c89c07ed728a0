/*
 * Stores named colours, textures and floats in one map per kind. Setters insert or overwrite,
 * getters share one lookup that returns a fallback for a missing name, and the Has methods tell a
 * missing entry from one that equals the fallback.
 */
#include "engine/render/material/material.h"

namespace engine {

namespace {
template <class Map, class V>
V Lookup(const Map& map, std::string_view key, V fallback) {
  // The maps compare with std::less<>, so a string_view is looked up without building a
  // std::string.
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

// Without this entry color() would read as clear, the fallback for a missing colour.
Material::Material(std::string name) : name_(std::move(name)) { colors_.emplace(std::string(kColor), Color::white()); }

void Material::SetColor(std::string_view property, Color color) { colors_.insert_or_assign(std::string(property), color); }
Color Material::GetColor(std::string_view property) const { return Lookup(colors_, property, Color::clear()); }
bool Material::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  // An empty pointer is stored too: HasTexture then returns true while GetTexture returns none.
  textures_.insert_or_assign(std::string(property), std::move(texture));
}
TexturePtr Material::GetTexture(std::string_view property) const { return Lookup(textures_, property, TexturePtr{}); }
bool Material::HasTexture(std::string_view property) const { return textures_.find(property) != textures_.end(); }

void Material::SetFloat(std::string_view property, float value) { floats_.insert_or_assign(std::string(property), value); }
float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.0f); }
bool Material::HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

bool Material::HasProperty(std::string_view property) const {
  // The kinds do not share a namespace: one name can hold a colour and a float at once.
  return HasColor(property) || HasTexture(property) || HasFloat(property);
}

}  // namespace engine
