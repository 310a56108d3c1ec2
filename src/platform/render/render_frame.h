#pragma once

// One frame as the backend sees it: plain data gathered from the scene's components by the
// render system. Positions are world units in the engine's left-handed frame (y up, +z away from
// the camera); the camera matrices already map that frame to GL clip space.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/primitive_shape.h"
#include "platform/render/ui_draw_list.h"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kEverythingMask = 0xffffffffu;
constexpr LayerMask LayerBit(int layer) {
  return LayerMask{1} << layer;
}

struct MeshDraw {
  PrimitiveShape shape = PrimitiveShape::kBox;
  glm::mat4 transform{1};  // object to world, without the renderer's size
  glm::vec3 size{1, 1, 1};
  glm::vec4 color{1, 1, 1, 1};
  glm::vec3 emission{0, 0, 0};
  bool transparent = false;
  int layer = 0;
};

// A soft dark disc lying on the ground under a character.
struct BlobShadowDraw {
  glm::vec3 center{0, 0, 0};
  float radius = 0.5f;
  float opacity = 0.5f;
  int layer = 0;
};

// A camera-facing soft round sprite.
struct ParticleDraw {
  glm::vec3 position{0, 0, 0};
  float size = 0.1f;
  glm::vec4 color{1, 1, 1, 1};
  int layer = 0;
};

struct TrailPoint {
  glm::vec3 position{0, 0, 0};
  float width = 0.1f;
  glm::vec4 color{1, 1, 1, 1};
};

// Consecutive points of RenderFrame::trailPoints, oldest first, drawn as one camera-facing ribbon.
struct TrailDraw {
  int firstPoint = 0;
  int pointCount = 0;
  int layer = 0;
};

struct SkyGradient {
  glm::vec3 zenith{0.33f, 0.55f, 0.85f};
  glm::vec3 horizon{0.78f, 0.88f, 0.96f};
  glm::vec3 ground{0.55f, 0.58f, 0.62f};
  // Below the horizon the background may show an endless ground: a plane at this height whose
  // square tiles, this wide, are traced by faint lines of this strength (0 shows none).
  float groundHeight = 0;
  float groundTile = 2;
  float groundLines = 0;
};

struct Lighting {
  glm::vec3 lightDirection{0.35f, -0.8f, 0.5f};  // the way the light travels, normalised
  glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
  float lightIntensity = 0.85f;
  glm::vec3 ambientSky{0.55f, 0.6f, 0.7f};      // hemisphere ambient: faces pointing up
  glm::vec3 ambientGround{0.35f, 0.32f, 0.3f};  // ... and faces pointing down
  glm::vec3 fogColor{0.78f, 0.88f, 0.96f};
  float fogStart = 25;  // metres from the camera where fog begins
  float fogEnd = 90;    // ... and where it hides everything
};

enum class CameraClear : std::uint8_t { kSky, kDepthOnly, kNothing };

struct CameraPass {
  glm::mat4 view{1};        // world to GL eye space (z mirrored)
  glm::mat4 projection{1};  // GL eye space to clip space
  glm::vec3 position{0, 0, 0};
  UiRect viewport;  // window pixels
  CameraClear clear = CameraClear::kSky;
  LayerMask cullingMask = kEverythingMask;
  bool drawsOverUi = false;  // drawn after the interface (a 3D preview over a popup)
};

struct RenderFrame {
  std::vector<CameraPass> cameras;  // in draw order
  std::vector<MeshDraw> meshes;
  std::vector<BlobShadowDraw> shadows;
  std::vector<ParticleDraw> particles;
  std::vector<ParticleDraw> halos;  // added onto what is behind them, after the particles
  std::vector<TrailPoint> trailPoints;
  std::vector<TrailDraw> trails;
  SkyGradient sky;
  Lighting lighting;
  UiDrawList ui;

  void Clear();
};

inline void RenderFrame::Clear() {
  cameras.clear();
  meshes.clear();
  shadows.clear();
  particles.clear();
  halos.clear();
  trailPoints.clear();
  trails.clear();
  ui.Clear();
}

}  // namespace engine
