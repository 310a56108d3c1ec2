#include "data/templates/theme_sky.h"

#include "data/enum_names.h"
#include "platform/render/render_system.h"

namespace game {
namespace {

// The game camera frames the fight from 55 to 120 units away; the fog starts beyond it, so it
// only softens the stages further along and the backdrop's far end.
constexpr float kFogStart = 120;
constexpr float kFogEnd = 320;
// Below the stage lies the drawing area, where the finger steers: the theme's own ground, dimmed
// and tinted by the horizon so that the fight above keeps the eye.
constexpr float kGroundFromFloor = 0.6f;
constexpr float kGroundDim = 0.45f;
// Its faint tiles, a little below the stages' floors, guide the eye across the drawing area.
constexpr float kGroundHeight = -2;
constexpr float kGroundTile = 2.5f;
constexpr float kGroundLines = 0.22f;

}  // namespace

void ApplySky(const ThemeLook& look, engine::RenderSettings& settings) {
  const glm::vec3 horizon(look.SkyBottom);
  settings.sky.zenith = glm::vec3(look.SkyTop);
  settings.sky.horizon = horizon;
  settings.sky.ground = glm::mix(horizon, glm::vec3(look.Floor), kGroundFromFloor) * kGroundDim;
  settings.sky.groundHeight = kGroundHeight;
  settings.sky.groundTile = kGroundTile;
  settings.sky.groundLines = kGroundLines;
  settings.fogFollowsSky = false;
  settings.lighting.fogColor = horizon;
  settings.lighting.fogStart = kFogStart;
  settings.lighting.fogEnd = kFogEnd;
}

bool ApplySky(const GameContent& content, std::string_view skyMaterial) {
  const std::optional<StageTheme> theme = ParseEnum<StageTheme>(skyMaterial);
  const ThemeLook* look = theme ? content.FindTheme(*theme) : nullptr;
  engine::RenderSystem* renderer = engine::RenderSystem::Find();
  if (!look || !renderer) return false;
  ApplySky(*look, renderer->settings());
  return true;
}

}  // namespace game
