/*
 * Builds each template from the authored tables in table order, keeping a reference to the marker
 * component the builder returns, and looks templates up by scanning for their type or, for
 * enemies, by name. Build has to run first, since the look-ups only read what the library already
 * holds.
 */
#include "data/templates/template_library.h"

#include "data/templates/template_builders.h"

namespace game {
namespace {

template <class Data, class Type>
Data* FindByType(const std::vector<engine::Ref<Data>>& templates, Type type) {
  for (const engine::Ref<Data>& candidate : templates) {
    // Emptied references are skipped, and the first match in table order wins if two entries share
    // a type.
    if (candidate && candidate->Type == type) return candidate.get();
  }
  return nullptr;
}

}  // namespace

StageData* TemplateLibrary::FindStage(StageType type) const {
  return FindByType(Stages, type);
}
WeaponData* TemplateLibrary::FindWeapon(WeaponType type) const {
  return FindByType(Weapons, type);
}
SkinData* TemplateLibrary::FindSkin(SkinType type) const {
  return FindByType(Skins, type);
}
HatData* TemplateLibrary::FindHat(HatTypes type) const {
  return FindByType(Hats, type);
}

engine::GameObject* TemplateLibrary::FindEnemy(const std::string& name) const {
  auto found = Enemies.find(name);
  return found == Enemies.end() ? nullptr : found->second.get();
}

TemplateLibrary TemplateLibrary::Build(const GameContent& content, engine::Scene& templates) {
  TemplateLibrary library;
  const DataTables& tables = content.Tables;
  for (const StageParams& stage : tables.StageDb.Data) {
    // A stage whose theme is not found is still built, with a default look.
    const ThemeLook* look = content.FindTheme(stage.Theme);
    library.Stages.emplace_back(BuildStage(stage, look ? *look : ThemeLook{}, templates));
  }
  for (const WeaponParams& weapon : tables.WeaponDb.Data) {
    library.Weapons.emplace_back(BuildWeapon(weapon, templates));
  }
  for (const SkinParams& skin : tables.SkinDb.Data) {
    library.Skins.emplace_back(BuildSkin(skin, templates));
  }
  for (const HatParams& hat : tables.CosmeticDb.Data) {
    library.Hats.emplace_back(BuildHat(hat, templates));
  }
  // Kept out of Weapons, so FindWeapon does not return this one.
  library.SuperWeapon = &BuildWeapon(content.SuperWeapon, templates);
  return library;
}

}  // namespace game
