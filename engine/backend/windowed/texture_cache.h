#pragma once
#include <memory>
#include <unordered_map>

#include "engine/backend/windowed/gl.h"
#include "engine/core/assets/sprite.h"

namespace engine {

// GPU copies of the engine's textures, made on first use and dropped once the texture itself is
// gone. A texture's rgba rows run from the top row down (as image files store them); texture
// coordinate v = 0 is the bottom of the image, so the shaders sample at 1 - v. A texture without
// pixels (or with a wrong amount) draws as plain white, which the tint then colours.
class TextureCache {
 public:
  struct Entry {
    GLuint id = 0;
    bool translucent = false;  // some pixel is not fully opaque
  };

  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The white texture for none.
  Entry Get(const TexturePtr& texture);
  GLuint white() const { return white_; }
  // Frees the copies of textures that no longer exist.
  void Sweep();

 private:
  struct Slot {
    std::weak_ptr<const Texture> source;
    Entry entry;
  };
  std::unordered_map<const Texture*, Slot> slots_;
  GLuint white_ = 0;
};

}  // namespace engine
