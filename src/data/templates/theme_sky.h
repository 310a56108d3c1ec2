#pragma once

#include <string_view>

#include "data/content/game_content.h"
#include "platform/render/render_settings.h"

// A chapter's sky: its `SkyMaterial` names a theme whose sky colours it uses.
namespace game {

// The theme's gradient (top at the zenith, bottom at the horizon, below it a dim ground of the
// theme's floor under the drawing area) and a fog of the horizon's colour, beyond the fight, so
// that far stages melt into the sky while the fighters stay crisp.
void ApplySky(const ThemeLook& look, engine::RenderSettings& settings);

// Applies the named theme's sky to the current render system's settings. False, leaving the sky
// as it was, for an empty name, an unknown theme or when no render system runs.
bool ApplySky(const GameContent& content, std::string_view skyMaterial);

}  // namespace game
