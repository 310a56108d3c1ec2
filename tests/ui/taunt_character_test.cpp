/*
 * Checks the opponent shown in the duel popup's preview: when it appears, what it wears and which
 * camera draws it. Each test boots the game, draws an opponent by name and raises the duel offer,
 * then inspects the preview object, found as the parent of the one TauntCharacter in the scene.
 * PvpHat and PvpWeapon index the template lists, which tell what the opponent should be wearing.
 */
#include "ui/taunt_character.h"

#include <gtest/gtest.h>

#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_harness.h"
#include "ui/ui_panel_pvp_popup.h"

namespace game {
namespace {

class TauntCharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.Boot();
    harness.Step();
  }
  TauntCharacter& taunt() {
    // Inactive objects are searched too, because the preview is hidden until the first offer.
    const auto found = harness.engine().scenes().active().FindObjectsOfType<TauntCharacter>(true);
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
  }
  engine::GameObject& preview() { return taunt().transform().parent()->gameObject(); }
  engine::Camera& camera() { return *preview().GetComponentInChildren<engine::Camera>(true); }
  void Offer(const char* name) {
    // The opponent is drawn before the event is raised, so that the preview is dressed from the
    // new hat and weapon.
    GameManager::Instance().SetupRandomPvpEnemy(name);
    GameManager::Instance().OnOfferDuel.Raise();
    harness.Step();
  }
  const TemplateLibrary& templates() { return *DbMgr::Instance().Templates; }

  test_support::GameHarness harness;
};

TEST_F(TauntCharacterTest, HiddenUntilTheFirstOfferThenDressedAsTheDrawnOpponent) {
  EXPECT_FALSE(preview().activeSelf());
  // The second name arrives while the first opponent is still dressed, which also tests the
  // replacement.
  for (const char* name : {"Ivo", "Zed"}) {
    Offer(name);
    ASSERT_TRUE(preview().activeSelf());
    ASSERT_TRUE(taunt().Hat);
    ASSERT_TRUE(taunt().Weapon);
    const auto hat = static_cast<std::size_t>(GameManager::PvpHat);
    const auto weapon = static_cast<std::size_t>(GameManager::PvpWeapon);
    EXPECT_EQ(taunt().Hat->name(), templates().Hats[hat]->gameObject().name()) << name;
    EXPECT_EQ(taunt().Weapon->name(), templates().Weapons[weapon]->gameObject().name()) << name;
    EXPECT_EQ(taunt().Hat->transform().parent(), taunt().Head.get());
    EXPECT_EQ(taunt().Weapon->transform().parent(), taunt().WeaponSlot.get());
  }
  harness.Step();  // the replaced copies are gone at the end of the frame
  // One of each shows that the first offer's copies did not pile up under the head and the weapon
  // slot.
  EXPECT_EQ(taunt().Head->gameObject().GetComponentsInChildren<HatData>().size(), 1u);
  EXPECT_EQ(taunt().WeaponSlot->gameObject().GetComponentsInChildren<WeaponData>().size(), 1u);
}

TEST_F(TauntCharacterTest, OnlyThePreviewCameraDrawsTheOpponentAndNothingOfItCollides) {
  Offer("Ivo");
  const std::vector<engine::MeshRenderer*> parts =
      preview().GetComponentsInChildren<engine::MeshRenderer>();
  ASSERT_FALSE(parts.empty());
  for (const engine::MeshRenderer* part : parts) {
    EXPECT_EQ(part->gameObject().layer(), kInterfaceLayer) << part->gameObject().name();
  }
  for (const engine::Collider* collider : preview().GetComponentsInChildren<engine::Collider>()) {
    EXPECT_FALSE(collider->enabled()) << collider->gameObject().name();
  }
  // The masks must exclude each other: the preview camera draws the interface layer and nothing
  // else, and the main camera leaves that layer out, or the opponent would turn up in the play
  // view as well.
  EXPECT_EQ(camera().cullingMask, engine::LayerBit(kInterfaceLayer));
  const engine::Camera* main = engine::Camera::Main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->cullingMask & engine::LayerBit(kInterfaceLayer), 0u);
}

TEST_F(TauntCharacterTest, ThePreviewIsDrawnOnlyWhileThePopupIsOpen) {
  Offer("Ivo");
  ASSERT_TRUE(UIPanelPvPPopup::IsOpen());
  for (int frame = 0; frame < 60; ++frame) harness.Step();
  EXPECT_TRUE(camera().enabled());
  // The viewport's width is a share of the screen, where 1 would be the full width.
  EXPECT_GT(camera().viewport.width, 0.1f);
  EXPECT_LT(camera().viewport.width, 0.6f);  // the popup's preview frame, not the screen
  UIPanelPvPPopup::Close();
  harness.Step();
  EXPECT_FALSE(camera().enabled());
}

}  // namespace
}  // namespace game
