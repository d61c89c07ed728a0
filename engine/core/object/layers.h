#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 layers; the World holds one table.
class LayerTable {
 public:
  LayerTable();
  void SetName(int layer, std::string name);
  std::string_view LayerToName(int layer) const;
  int NameToLayer(std::string_view name) const;  // -1 when unknown

 private:
  std::array<std::string, 32> names_;
};

// A set of layers, as queries take it.
struct LayerMask {
  int value = -1;  // every layer

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  static LayerMask Everything() { return {-1}; }
  static LayerMask Nothing() { return {0}; }
  static LayerMask Of(std::initializer_list<int> layers);
  // Layers by name, through the current World's table; unknown names are left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
};

}  // namespace engine
