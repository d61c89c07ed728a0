#pragma once
#include <span>
#include <string_view>

namespace content::maps {

// A map file built into the program (every content/maps/*.json, embedded at build time), so
// that neither the game nor the tests depend on the working directory.
struct EmbeddedMap {
  std::string_view name;  // the file's stem: "map0"
  std::string_view file;  // its path in the source tree, for messages
  std::string_view text;
};

std::span<const EmbeddedMap> EmbeddedMaps();  // generated at build time
const EmbeddedMap* FindEmbeddedMap(std::string_view name);

}  // namespace content::maps
