/*
 * Moves RGBA pictures between memory and PNG files through stb, turning its failures into
 * exceptions.
 */
#include "platform/render/gl/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace Engine {

void WritePng(const Bitmap& image, const std::filesystem::path& file) {
  // stb gets only a pointer, so the vector must hold exactly the bytes it will read: 3 by 2 pixels
  // need 24.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    throw std::runtime_error("cannot write " + file.string() + ": the picture is empty or malformed");
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
    throw std::runtime_error("cannot write " + file.string());
}

Bitmap ReadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb deliver four channels whatever the file holds, which the size
  // below relies on.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) throw std::runtime_error("cannot read " + file.string() + ": " + stbi_failure_reason());
  // Copies the pixels out before stb's buffer is freed.
  Bitmap image{w, h, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(w) * h * 4)};
  stbi_image_free(data);
  return image;
}

}  // namespace Engine
