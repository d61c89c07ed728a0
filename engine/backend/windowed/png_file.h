#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// An 8-bit RGBA picture, top row first.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
};

// PNG files through libpng. Writing stores RGB (the alpha of a rendered frame means nothing);
// reading gives RGBA whatever the file holds.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error = nullptr);
bool ReadPng(const std::filesystem::path& path, RgbaImage& image, std::string* error = nullptr);

}  // namespace engine
