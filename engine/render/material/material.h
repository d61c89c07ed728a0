#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"
#include "engine/core/object/graphic_properties.h"

namespace engine {

// Surface settings shared by every renderer that uses the material: named colours, textures and
// floats, looked up by property name ("_Color", "_MainTex", or any name a shader would use).
// A material is shared data, not a component: changing it changes every renderer that holds it
// (use Renderer::material() for a renderer's own copy).
class Material : public ColorProperty {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTex = "_MainTex";

  // Starts with "_Color" white.
  explicit Material(std::string name = "Material");
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The main colour, "_Color" (also what the animator and tweens drive).
  Color color() const { return GetColor(kColor); }
  Color GetColor() const override { return color(); }
  void SetColor(Color color) override { SetColor(kColor, color); }

  // A property never set reads as clear (colours), none (textures) or 0 (floats).
  void SetColor(std::string_view property, Color color);
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;
  void SetTexture(std::string_view property, TexturePtr texture);
  TexturePtr GetTexture(std::string_view property) const;
  bool HasTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  bool HasFloat(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  // "_MainTex".
  TexturePtr mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(TexturePtr texture) { SetTexture(kMainTex, std::move(texture)); }

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
