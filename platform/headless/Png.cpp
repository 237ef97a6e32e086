// PNG files through Cairo's writer, with the system's reason when the file cannot be written.
#include "platform/headless/Png.h"

#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  if (image.Empty()) {
    *error = "there is no picture to write to " + path;
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  // Cairo only reads the picture to encode it.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, WriteChunk, file);
  cairo_surface_destroy(surface);
  bool closed = std::fclose(file) == 0;
  if (status != CAIRO_STATUS_SUCCESS || !closed) {
    *error =
        "cannot write " + path + ": " +
        (status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : std::strerror(errno));
    std::remove(path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
