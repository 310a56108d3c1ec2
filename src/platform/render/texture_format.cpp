/*
 * Checks a texture upload's byte count against its size and format.
 */
#include "platform/render/texture_format.h"

namespace engine {

bool IsValidTextureUpload(int width, int height, TextureFormat format,
                          std::span<const std::uint8_t> pixels) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t bytesPerPixel = format == TextureFormat::kAlpha8 ? 1 : 4;
  // Widening width first makes the whole product std::size_t, not int.
  return pixels.size() == static_cast<std::size_t>(width) * height * bytesPerPixel;
}

}  // namespace engine
