#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/content/game_content.h"
#include "data/templates/template_components.h"
#include "platform/engine/scene.h"

namespace game {

// Every template the game instantiates, built once from the authored content into the
// engine's dormant template scene. Look-ups return nullptr on a miss, which callers handle.
struct TemplateLibrary {
  std::vector<engine::Ref<StageData>> Stages;
  std::vector<engine::Ref<WeaponData>> Weapons;
  std::vector<engine::Ref<SkinData>> Skins;
  std::vector<engine::Ref<HatData>> Hats;
  std::map<std::string, engine::Ref<engine::GameObject>> Enemies;  // by template name
  engine::Ref<WeaponData> SuperWeapon;

  [[nodiscard]] StageData* FindStage(StageType type) const;
  [[nodiscard]] WeaponData* FindWeapon(WeaponType type) const;
  [[nodiscard]] SkinData* FindSkin(SkinType type) const;
  [[nodiscard]] HatData* FindHat(HatTypes type) const;
  [[nodiscard]] engine::GameObject* FindEnemy(const std::string& name) const;

  static TemplateLibrary Build(const GameContent& content, engine::Scene& templates);
};

}  // namespace game
