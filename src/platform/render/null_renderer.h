#pragma once

#include "platform/render/renderer.h"

namespace engine {

// Draws nothing, for headless runs and tests. Keeps the last frame's counts and hands out
// texture ids so that the interface can be built exactly as with a window; a run that never
// looks at the counts turns the interface's draw list off, or the gathering of frames.
class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(glm::ivec2 size = {540, 960}) : size_(size) {}

  void SetDrawableSize(glm::ivec2 size) { size_ = size; }
  void SetWantsUi(bool wanted) { wantsUi_ = wanted; }
  [[nodiscard]] bool wantsUi() const override { return wantsUi_ && wantsFrames_; }
  void SetWantsFrames(bool wanted) { wantsFrames_ = wanted; }
  [[nodiscard]] bool wantsFrames() const override { return wantsFrames_; }

  glm::ivec2 drawableSize() const override { return size_; }
  void DrawFrame(const RenderFrame& frame) override;
  RenderStats lastFrameStats() const override { return stats_; }
  [[nodiscard]] TextureId CreateTexture(int width, int height, TextureFormat format,
                                        std::span<const std::uint8_t> pixels) override;
  void DestroyTexture(TextureId) override {}
  std::optional<PixelImage> ReadPixels() override { return std::nullopt; }

 private:
  glm::ivec2 size_;
  RenderStats stats_;
  TextureId nextTexture_ = 1;
  bool wantsUi_ = true;
  bool wantsFrames_ = true;
};

}  // namespace engine
