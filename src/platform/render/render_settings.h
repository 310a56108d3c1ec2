#pragma once

#include "platform/render/render_frame.h"

namespace engine {

// The scene-wide look: the sky and the lighting used when no Light component is enabled. The
// game sets the sky per chapter; fog takes the sky's horizon colour unless told otherwise, so
// that distant stages melt into it.
struct RenderSettings {
  SkyGradient sky;
  Lighting lighting;
  bool fogFollowsSky = true;
  bool flamesFlicker = true;  // off for players who asked for reduced motion
};

}  // namespace engine
