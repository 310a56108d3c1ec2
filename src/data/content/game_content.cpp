/*
 * Finds an enemy template or a theme's look by linear search, returning null when none matches.
 */
#include "data/content/game_content.h"

#include <algorithm>

namespace game {

const EnemyParams* GameContent::FindEnemy(std::string_view name) const {
  const auto it = std::ranges::find(Enemies, name, &EnemyParams::Name);
  // The pointer refers into the vector, so changing Enemies can invalidate it.
  return it == Enemies.end() ? nullptr : &*it;
}

const ThemeLook* GameContent::FindTheme(StageTheme theme) const {
  const auto it = std::ranges::find(Themes, theme, &ThemeLook::Theme);
  return it == Themes.end() ? nullptr : &*it;
}

}  // namespace game
