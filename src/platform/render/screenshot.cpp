/*
 * Saves a renderer's last frame as a PNG through stb_image_write, whose implementation is compiled
 * here and must not be defined in a second source file.
 */
#include "platform/render/screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool WritePng(const PixelImage& image, const std::string& path, std::string* error) {
  std::vector<std::uint8_t> opaque = image.rgba;
  // Alpha is every fourth byte, at 3, 7, 11 and so on.
  for (std::size_t alpha = 3; alpha < opaque.size(); alpha += 4) opaque[alpha] = 255;
  // The last argument is the row stride in bytes, with rows tightly packed.
  const int written =
      stbi_write_png(path.c_str(), image.width, image.height, 4, opaque.data(), image.width * 4);
  if (written == 0) {
    *error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

bool WriteScreenshotPng(Renderer& renderer, const std::string& path, std::string* error) {
  const std::optional<PixelImage> image = renderer.ReadPixels();
  if (!image) {
    *error = "this renderer keeps no pixels to write to " + path;
    return false;
  }
  return WritePng(*image, path, error);
}

}  // namespace engine
