/*
 * Draws a whole frame through five passes and keeps the table from texture ids to GL names.
 * DrawFrame clears the window, draws the cameras that lie under the interface, then the interface,
 * then the cameras above it. The passes share GL state such as the depth mask, scissor and
 * viewport, so each stage sets what it needs or relies on the one before having restored it. The
 * statistics start at zero each frame and add up over the cameras.
 */
#include "platform/render/gl/gl_renderer.h"

#include <cstring>

#include "platform/render/gl/gl_mesh_pass.h"
#include "platform/render/gl/gl_objects.h"
#include "platform/render/gl/gl_sky_pass.h"
#include "platform/render/gl/gl_sprite_pass.h"
#include "platform/render/gl/gl_trail_pass.h"
#include "platform/render/gl/gl_ui_pass.h"
#include "platform/render/texture_format.h"
#include "platform/render/window.h"

namespace engine {
namespace {

// Sets the scissor along with the viewport because glClear ignores the viewport and obeys only the
// scissor. The casts drop fractions, so a width of 10.7 becomes 10.
void SetViewport(const UiRect& rect) {
  const auto x = static_cast<GLint>(rect.x);
  const auto y = static_cast<GLint>(rect.y);
  const auto width = static_cast<GLsizei>(rect.width);
  const auto height = static_cast<GLsizei>(rect.height);
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
}

}  // namespace

// The constructor cannot report failure, so building takes two steps; when Init fails, the
// half-built renderer is destroyed on return.
std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, std::string* error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(window));
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

GlRenderer::GlRenderer(Window& window)
    : window_(window),
      sky_(std::make_unique<gl::SkyPass>()),
      meshes_(std::make_unique<gl::MeshPass>()),
      sprites_(std::make_unique<gl::SpritePass>()),
      trails_(std::make_unique<gl::TrailPass>()),
      ui_(std::make_unique<gl::UiPass>()) {}

// The map holds plain GL names rather than owning handles, so they are deleted by hand here while
// the context must still be current.
GlRenderer::~GlRenderer() {
  for (const auto& [id, name] : textures_) gl::DeleteTexture(name);
}

// The chain stops at the first pass that fails, so a later pass cannot overwrite its message in
// `error`.
bool GlRenderer::Init(std::string* error) {
  const bool built = sky_->Init(error) && meshes_->Init(error) && sprites_->Init(error) &&
                     trails_->Init(error) && ui_->Init(error);
  if (!built) return false;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  return true;
}

glm::ivec2 GlRenderer::drawableSize() const {
  return window_.drawableSize();
}

void GlRenderer::DrawFrame(const RenderFrame& frame) {
  stats_ = {};
  const glm::ivec2 size = drawableSize();
  // A scissor left on would limit the clear below to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
  glClearColor(frame.sky.horizon.r, frame.sky.horizon.g, frame.sky.horizon.b, 1);
  // glClear leaves depth untouched while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (const CameraPass& camera : frame.cameras) {
    if (!camera.drawsOverUi) DrawCamera(frame, camera);
  }
  glDisable(GL_SCISSOR_TEST);
  // An id that is not in the table yields 0, which the interface pass replaces with its white
  // texture.
  const auto lookup = [this](TextureId id) -> GLuint {
    const auto found = textures_.find(id);
    return found == textures_.end() ? 0 : found->second;
  };
  stats_.drawCalls += ui_->Draw(frame.ui, size, lookup);
  stats_.uiQuads = static_cast<int>(frame.ui.quads.size());
  for (const CameraPass& camera : frame.cameras) {
    if (camera.drawsOverUi) DrawCamera(frame, camera);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Draws one camera into its own rectangle and leaves the scissor test on, which is why DrawFrame
// turns it off afterwards.
void GlRenderer::DrawCamera(const RenderFrame& frame, const CameraPass& camera) {
  glEnable(GL_SCISSOR_TEST);
  SetViewport(camera.viewport);
  const gl::PassCamera pass = gl::MakePassCamera(camera, frame.lighting, frame.sky);
  // Clears depth only, inside the scissor, so the colours already there stay. With kNothing the
  // depth of earlier cameras remains and still hides what lies behind it.
  if (camera.clear != CameraClear::kNothing) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (camera.clear == CameraClear::kSky) stats_.drawCalls += sky_->Draw(pass);

  // The plan is rebuilt for each camera, since the mask and position differ, and must be uploaded
  // before the two mesh draws that read it. Shadows come between them so that they darken opaque
  // surfaces and transparent meshes blend over them.
  PlanMeshBatches(frame.meshes, camera.cullingMask, camera.position, plan_);
  stats_.meshInstances += static_cast<int>(plan_.instances.size());
  meshes_->Upload(plan_);
  stats_.drawCalls += meshes_->DrawOpaque(plan_, pass);
  stats_.drawCalls += sprites_->DrawShadows(frame.shadows, camera.cullingMask, pass);
  stats_.drawCalls += meshes_->DrawTransparent(plan_, pass);
  stats_.drawCalls += sprites_->DrawParticles(frame.particles, camera.cullingMask, pass);
  stats_.drawCalls += sprites_->DrawHalos(frame.halos, camera.cullingMask, pass);
  stats_.drawCalls += trails_->Draw(frame, camera.cullingMask, pass);
}

TextureId GlRenderer::CreateTexture(int width, int height, TextureFormat format,
                                    std::span<const std::uint8_t> pixels) {
  if (!IsValidTextureUpload(width, height, format, pixels)) return kNoTexture;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // GL's default alignment of 4 would expect padded rows: a kAlpha8 image 5 pixels wide would be
  // read at 8 bytes a row instead of 5.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format == TextureFormat::kAlpha8) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Coverage reads as white with that alpha, so that the quad's colour tints it.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
  }
  // The default minifying filter needs mipmaps; with only level 0 uploaded, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Ids count upwards and are not reused here, whereas GL may hand out a deleted name again, so a
  // stale id cannot reach a newer texture.
  const TextureId id = nextTexture_++;
  textures_.emplace(id, name);
  return id;
}

// An unknown or already destroyed id is ignored.
void GlRenderer::DestroyTexture(TextureId texture) {
  const auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  gl::DeleteTexture(found->second);
  textures_.erase(found);
}

std::optional<PixelImage> GlRenderer::ReadPixels() {
  const glm::ivec2 size = drawableSize();
  PixelImage image{size.x, size.y,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows run bottom-up; the image's run top-down.
  const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> row(rowBytes);
  // Swaps rows from the outside in. With 5 rows it swaps 0 with 4 and 1 with 3, and the middle row
  // stays.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = &image.rgba[top * rowBytes];
    std::uint8_t* b = &image.rgba[bottom * rowBytes];
    std::memcpy(row.data(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, row.data(), rowBytes);
  }
  return image;
}

}  // namespace engine
