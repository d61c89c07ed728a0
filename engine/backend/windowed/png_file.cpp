/*
 * Writes an RGBA image as an 8-bit RGB PNG, row by row through libpng's write struct, and reads a
 * PNG into RGBA through its simplified png_image interface. Both functions return false on failure
 * and put the reason in the caller's string if one was given.
 */
#include "engine/backend/windowed/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error) {
  // The size check keeps the row loop inside the buffer: a 2 x 3 image must hold exactly 24 bytes.
  // Widening before the multiplication avoids int overflow.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    return Fail(error, "no picture to write");
  }
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return Fail(error, "cannot create " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return Fail(error, "libpng could not start");
  }
  // Built before setjmp, so a jump out of a libpng call does not skip its destructor.
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  // An error in the libpng calls below jumps back here with a nonzero result; the File closes
  // itself on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return Fail(error, "cannot write " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* src = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4;
    for (int x = 0; x < image.width; ++x) {
      row[static_cast<size_t>(x) * 3 + 0] = src[x * 4 + 0];
      row[static_cast<size_t>(x) * 3 + 1] = src[x * 4 + 1];
      row[static_cast<size_t>(x) * 3 + 2] = src[x * 4 + 2];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadPng(const std::filesystem::path& path, RgbaImage& image, std::string* error) {
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&reader, path.c_str())) return Fail(error, reader.message);
  reader.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(reader.width);
  image.height = static_cast<int>(reader.height);
  image.pixels.resize(PNG_IMAGE_SIZE(reader));
  // A row stride of 0 means rows packed without gaps. The image already has its new size here, so
  // its contents count only when the result is true.
  if (!png_image_finish_read(&reader, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&reader);
    return Fail(error, reader.message);
  }
  return true;
}

}  // namespace engine
