#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"
#include "platform/render/ui_draw_list.h"

namespace engine {

enum class TextureFormat : std::uint8_t {
  kAlpha8,  // one byte per pixel: coverage (a font atlas); samples as white with that alpha
  kRgba8,   // four bytes per pixel, straight alpha
};

// Pixels read back from the last drawn frame, rows from the top of the window down.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Counts from the last DrawFrame, for the benchmark and the tests.
struct RenderStats {
  int drawCalls = 0;
  int meshInstances = 0;
  int uiQuads = 0;
};

// Draws frames. One backend draws with OpenGL ES 3 into a window; the null backend draws nothing
// (headless runs) but keeps the same contract, so the game cannot tell them apart.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Size of the surface drawn into, in pixels.
  virtual glm::ivec2 drawableSize() const = 0;

  // Draws the cameras' views of the frame, then the interface over them. Does not present.
  virtual void DrawFrame(const RenderFrame& frame) = 0;
  virtual RenderStats lastFrameStats() const = 0;
  // False when nothing would look at the interface's draw list: it is then not built.
  [[nodiscard]] virtual bool wantsUi() const { return true; }
  // False when nothing would look at the frames at all: none is gathered, DrawFrame is not
  // called, and neither is the interface's draw list built.
  [[nodiscard]] virtual bool wantsFrames() const { return true; }

  // `pixels` holds width*height pixels in `format`, rows in the bitmap's own order (first row
  // first); see UiQuad::uv. Returns kNoTexture when the size or the byte count is wrong.
  [[nodiscard]] virtual TextureId CreateTexture(int width, int height, TextureFormat format,
                                                std::span<const std::uint8_t> pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  // The pixels of the frame last drawn; empty when the backend keeps none.
  virtual std::optional<PixelImage> ReadPixels() = 0;
};

}  // namespace engine
