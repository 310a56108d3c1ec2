/*
 * Runs the strip of power-up icons inside a booted game. Cards arrive either through the manager's
 * HandlePowerUp or from the saved run when a level loads, and the tests then read which icons are
 * active, their counts and their labels. IconOf finds an icon by its type.
 */
#include "progression/current_power_up_ui.h"

#include "progression/power_up_room_fixture.h"

namespace game {
namespace {

class CurrentPowerUpUITest : public PowerUpRoomFixture {
 protected:
  CurrentPowerUpIcon& IconOf(PowerUpTypes type) {
    // Looked up on each call, so it follows a scene load.
    auto* strip = harness.engine().activeScene().FindObjectOfType<CurrentPowerUpUI>();
    for (const auto& icon : strip->CurrentPowerUpIcons) {
      if (icon->Type == type) return *icon;
    }
    // This records the failure but does not return, so some icon must still be handed back.
    ADD_FAILURE() << "no icon for type " << static_cast<int>(type);
    return *strip->CurrentPowerUpIcons.front();
  }
  bool CountShown(CurrentPowerUpIcon& icon) { return icon.CountText->gameObject().activeSelf(); }
};

TEST_F(CurrentPowerUpUITest, IconsAppearWithTheFirstCardAndCountFromTheSecond) {
  harness.Boot();
  harness.Step();
  CurrentPowerUpIcon& damage = IconOf(PowerUpTypes::Damage);
  EXPECT_FALSE(damage.gameObject().activeSelf());
  manager().HandlePowerUp(PowerUpTypes::Damage);
  EXPECT_TRUE(damage.gameObject().activeSelf());
  EXPECT_FALSE(CountShown(damage));
  manager().HandlePowerUp(PowerUpTypes::Damage);
  manager().HandlePowerUp(PowerUpTypes::Damage);
  EXPECT_TRUE(CountShown(damage));
  EXPECT_EQ(damage.CountText->text, "x3");
  EXPECT_FALSE(IconOf(PowerUpTypes::Armor).gameObject().activeSelf());
}

TEST_F(CurrentPowerUpUITest, ANewLevelRebuildsTheCountsFromTheSavedRun) {
  harness.Boot("Splash");
  // The two equal cards are not neighbours, so the count cannot rely on duplicates standing
  // together.
  harness.save().CurrentPowerUps = {PowerUpTypes::BigHead, PowerUpTypes::Armor,
                                    PowerUpTypes::BigHead};
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  EXPECT_EQ(IconOf(PowerUpTypes::BigHead).Count, 2);
  EXPECT_EQ(IconOf(PowerUpTypes::BigHead).CountText->text, "x2");
  EXPECT_EQ(IconOf(PowerUpTypes::Armor).Count, 1);
  EXPECT_FALSE(CountShown(IconOf(PowerUpTypes::Armor)));
}

}  // namespace
}  // namespace game
