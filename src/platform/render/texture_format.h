#pragma once

#include <cstdint>
#include <span>

#include "platform/render/renderer.h"

namespace engine {

// Whether `pixels` holds exactly width*height pixels of `format`; every backend checks uploads
// the same way.
bool IsValidTextureUpload(int width, int height, TextureFormat format,
                          std::span<const std::uint8_t> pixels);

}  // namespace engine
