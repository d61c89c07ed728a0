/*
 * Uploads textures on demand and remembers them by address, with a weak reference to tell whether
 * that address still means the same texture. The constructor, destructor, Get and Sweep all call
 * OpenGL, so its context must be current for each of them.
 */
#include "engine/backend/windowed/texture_cache.h"

#include <cstdint>

namespace engine {

namespace {

GLuint Upload(int width, int height, const uint8_t* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The minifying filter below reads mipmaps; without these levels the texture would be
  // incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

}  // namespace

TextureCache::TextureCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [key, slot] : slots_) glDeleteTextures(1, &slot.entry.id);
  glDeleteTextures(1, &white_);
}

TextureCache::Entry TextureCache::Get(const TexturePtr& texture) {
  // The byte count must match exactly, as the upload reads width * height * 4 bytes: 16 for a 2 x
  // 2 image.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4) {
    return {white_, false};
  }
  auto it = slots_.find(texture.get());
  if (it != slots_.end()) {
    // The same address may belong to a new texture once the old one died.
    if (it->second.source.lock() == texture) return it->second.entry;
    glDeleteTextures(1, &it->second.entry.id);
    slots_.erase(it);
  }
  Entry entry;
  entry.id = Upload(texture->width, texture->height, texture->rgba.data());
  // Looks at the alpha bytes once, at upload. Pixels changed later in the same Texture object are
  // neither uploaded nor checked again.
  for (size_t i = 3; i < texture->rgba.size(); i += 4) {
    if (texture->rgba[i] != 255) {
      entry.translucent = true;
      break;
    }
  }
  slots_.emplace(texture.get(), Slot{texture, entry});
  return entry;
}

void TextureCache::Sweep() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.entry.id);
      it = slots_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
