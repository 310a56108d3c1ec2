/*
 * Counts a frame's meshes and interface quads and hands out texture ids, keeping no pixels.
 */
#include "platform/render/null_renderer.h"

#include "platform/render/texture_format.h"

namespace engine {

void NullRenderer::DrawFrame(const RenderFrame& frame) {
  stats_ = {};
  stats_.meshInstances = static_cast<int>(frame.meshes.size());
  stats_.uiQuads = static_cast<int>(frame.ui.quads.size());
}

TextureId NullRenderer::CreateTexture(int width, int height, TextureFormat format,
                                      std::span<const std::uint8_t> pixels) {
  // A rejected upload consumes no id, so accepted ones get 1, 2, 3 and so on.
  if (!IsValidTextureUpload(width, height, format, pixels)) return kNoTexture;
  return nextTexture_++;
}

}  // namespace engine
