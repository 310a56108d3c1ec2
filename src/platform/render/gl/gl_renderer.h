#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/mesh_batcher.h"
#include "platform/render/renderer.h"

namespace engine {

class Window;

namespace gl {
class MeshPass;
class SkyPass;
class SpritePass;
class TrailPass;
class UiPass;
}  // namespace gl

// The OpenGL ES 3.0 backend, drawing into a window's context. Per camera: sky, opaque meshes
// (one instanced call per shape), blob shadows, transparent meshes far to near, particles,
// trails; then the interface; then the cameras that draw over it.
class GlRenderer final : public Renderer {
 public:
  // Nullptr, with the reason in `error`, when a shader fails to build.
  static std::unique_ptr<GlRenderer> Create(Window& window, std::string* error);
  ~GlRenderer() override;

  glm::ivec2 drawableSize() const override;
  void DrawFrame(const RenderFrame& frame) override;
  RenderStats lastFrameStats() const override { return stats_; }
  [[nodiscard]] TextureId CreateTexture(int width, int height, TextureFormat format,
                                        std::span<const std::uint8_t> pixels) override;
  void DestroyTexture(TextureId texture) override;
  std::optional<PixelImage> ReadPixels() override;

 private:
  explicit GlRenderer(Window& window);
  bool Init(std::string* error);
  void DrawCamera(const RenderFrame& frame, const CameraPass& camera);

  Window& window_;
  std::unique_ptr<gl::SkyPass> sky_;
  std::unique_ptr<gl::MeshPass> meshes_;
  std::unique_ptr<gl::SpritePass> sprites_;
  std::unique_ptr<gl::TrailPass> trails_;
  std::unique_ptr<gl::UiPass> ui_;
  std::unordered_map<TextureId, unsigned int> textures_;  // GL texture names
  TextureId nextTexture_ = 1;
  MeshBatchPlan plan_;
  RenderStats stats_;
};

}  // namespace engine
