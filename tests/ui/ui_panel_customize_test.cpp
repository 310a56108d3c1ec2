/*
 * Plays the customize panel as a user would: boots a saved game, opens the panel from the menu and
 * taps weapons, hats, the buy button and the colour switch. Results are read in separate places,
 * namely the record in memory, the text of the saved file and the fighter itself, because a hat
 * that is tried on changes the fighter but must not reach the file. Taps are followed by steps so
 * that the panel can react before it is checked. Adverts are answered by a fake, whose list of
 * shows tells how many were asked for.
 */
#include "ui/ui_panel_customize.h"

#include <gtest/gtest.h>

#include "combat/player_controller.h"
#include "data/templates/template_components.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "progression/hat_customize_button.h"
#include "progression/weapon_customize_button.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "support/fakes/ad_mediation_fake.h"
#include "support/game_harness.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

// A returning player in the menu of chapter 2, wearing the Viking hat, who opens the panel
// through the menu's weapons button.
class UIPanelCustomizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before Boot, so that the game starts from this record. Levels count from 0, so
    // CurrentLevel 1 is chapter 2; the owned hats 0 and 1 are the bare head and the Viking hat.
    harness.WriteSaveFile(
        R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":7,"BestChapter":1,)"
        R"("UnlockedWeapons":[1,3],"CurrentWeapon":1,"UnlockedHats":[0,1],"CurrentHat":1})");
    harness.Boot();
    ASSERT_TRUE(harness.StepUntil([] { return UIPanelMenu::IsOpen(); }, 1.0));
    harness.Step();
  }
  void Open() {
    // A failed ASSERT in a helper ends the helper and not the test that called it, though the
    // failure is still recorded.
    ASSERT_TRUE(harness.ClickButton("WeaponsButton"));
    harness.Step();
    ASSERT_TRUE(UIPanelCustomize::IsOpen());
  }
  void CloseWithTheCross() {
    TapOn(*panel().CloseButton);
    ASSERT_FALSE(UIPanelCustomize::IsOpen());
  }
  void ShowHats() {
    ASSERT_TRUE(harness.ClickButton("HatButton"));
    harness.Step(2);
  }
  UIPanelCustomize& panel() { return *UIPanelCustomize::Instance(); }
  PlayerController& fighter() { return *GameManager::Instance().PlayerController; }
  CameraController& camera() { return *GameManager::Instance().CameraController; }
  HatTypes HatWorn() {
    // Read from the hat object on the fighter rather than from the record, so the two can be
    // compared. No object counts as None.
    return fighter().Hat ? fighter().Hat->GetComponent<HatData>()->Type : HatTypes::None;
  }
  template <class Button>
  Button& Item(const std::string& name) {
    for (Button* button : harness.engine().activeScene().FindObjectsOfType<Button>()) {
      if (button->gameObject().name() == name) return *button;
    }
    // The failure is recorded here, and another button of the type is returned because a reference
    // has to be bound to something.
    ADD_FAILURE() << "no list button " << name;
    return *harness.engine().activeScene().FindObjectOfType<Button>();
  }
  void TapOn(const engine::Component& element) {
    const engine::UiRect bounds =
        element.gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    // Aims at the middle of the element: bounds starting at 100 with a width of 40 are tapped at
    // 120.
    harness.Tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    harness.Step(2);
  }
  bool Tap(const std::string& name) {
    const bool found = harness.ClickButton(name);
    harness.Step(2);
    return found;
  }
  // Tapping the colour switch, with the fake advert watched through when it asks for one.
  void SwitchColor() {
    ASSERT_TRUE(Tap("ColorSwitchButton"));
    harness.Step(3);
  }
  // The adverts shown so far, all asked for at `placement`.
  std::size_t AdvertsAt(const std::string& placement) {
    const std::size_t shown = harness.services().ads->shows.size();
    // With no advert shown there is no placement to compare, so a test can also ask for a count of
    // 0.
    if (shown > 0) {
      EXPECT_EQ(AdManager::Instance().rvPlacement(), placement);
    }
    return shown;
  }
  int HatsOwned() { return static_cast<int>(harness.save().UnlockedHats.size()); }
  void OwnEveryHat() {
    // Rebuilt from the cosmetics table, one entry per row, so it keeps up when the table changes.
    // Only the record is altered; an open panel has to be refreshed afterwards.
    harness.save().UnlockedHats.clear();
    for (const HatParams& hat : harness.session().content().Tables.CosmeticDb.Data) {
      harness.save().UnlockedHats.push_back(hat.Type);
    }
  }

  test_support::GameHarness harness;
};

TEST_F(UIPanelCustomizeTest, OpeningLooksAtTheFighterAloneAndClosingGivesTheCameraBack) {
  // Kept so that closing can be checked to restore this very target.
  engine::Transform* enemy = camera().GetTarget(1);
  ASSERT_NE(enemy, nullptr);
  Open();
  EXPECT_FALSE(UIPanelMenu::IsOpen());
  EXPECT_EQ(camera().GetTarget(1), nullptr);
  // Of the offset, just y changes: 3 in the menu, 1 in the panel, and 3 again after closing.
  EXPECT_EQ(camera().Offset, glm::vec3(0, 1, 11));
  CloseWithTheCross();
  EXPECT_TRUE(UIPanelMenu::IsOpen());
  EXPECT_FALSE(UIPanelGame::IsOpen());  // closed in the menu, and left so
  EXPECT_EQ(camera().GetTarget(1), enemy);
  EXPECT_EQ(camera().Offset, glm::vec3(0, 3, 11));
}

TEST_F(UIPanelCustomizeTest, OwnedWeaponsEquipAndLockedOnesAreDarkSilhouettes) {
  Open();
  const auto& table = harness.session().content().Tables.WeaponDb.Data;
  // The list has a button for each row of the table, owned or not.
  EXPECT_EQ(panel().WeaponContainer->transform().childCount(), static_cast<int>(table.size()));
  auto& katana = Item<WeaponCustomizeButton>("WeaponKatana");
  EXPECT_FALSE(katana.Button->interactable);
  EXPECT_EQ(katana.Icon->tint(), engine::Color(0, 0, 0, 0.5f));
  // Whether the tap is reported as a hit does not matter, as long as the katana is not the current
  // weapon afterwards.
  EXPECT_FALSE(Tap("WeaponKatana") && harness.save().CurrentWeapon == WeaponType::Katana);

  auto& gladius = Item<WeaponCustomizeButton>("WeaponGladius");
  EXPECT_TRUE(gladius.Button->interactable);
  EXPECT_EQ(gladius.Border->color, engine::colors::kWhite);
  ASSERT_TRUE(Tap("WeaponGladius"));
  EXPECT_EQ(harness.save().CurrentWeapon, WeaponType::Gladius);
  // The file stores the weapon's number, and the gladius is 3.
  EXPECT_NE(harness.SavedFileText().find("\"CurrentWeapon\":3"), std::string::npos);
  EXPECT_EQ(fighter().WeaponData->Type, WeaponType::Gladius);  // in the fighter's hand
  // Green marks the weapon in use and white the other owned ones. The reference taken before the
  // tap is read again, so the list has to update its buttons in place.
  EXPECT_EQ(gladius.Border->color, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(Item<WeaponCustomizeButton>("WeaponSafetyFoil").Border->color, engine::colors::kWhite);
}

TEST_F(UIPanelCustomizeTest, TryingOnALockedHatIsUndoneAndSavedWhenThePanelCloses) {
  Open();
  ShowHats();
  ASSERT_TRUE(Tap("HatCrown"));
  // A locked hat goes on the fighter at once, but as a preview: the file keeps hat 1.
  EXPECT_TRUE(panel().HatPreview);
  EXPECT_EQ(HatWorn(), HatTypes::Crown);
  EXPECT_NE(harness.SavedFileText().find("\"CurrentHat\":1"), std::string::npos);
  SwitchColor();  // saves the record: the hat tried on must not be saved with it
  EXPECT_NE(harness.SavedFileText().find("\"CurrentHat\":1"), std::string::npos);
  CloseWithTheCross();
  EXPECT_EQ(harness.save().CurrentHat, HatTypes::Viking);
  EXPECT_FALSE(panel().HatPreview);
  EXPECT_EQ(HatWorn(), HatTypes::Viking);
  EXPECT_NE(harness.SavedFileText().find("\"CurrentHat\":1"), std::string::npos);
}

TEST_F(UIPanelCustomizeTest, ABareHeadIsOwnedAndWornByATap) {
  Open();
  ShowHats();
  ASSERT_TRUE(Tap("HatNone"));
  EXPECT_EQ(harness.save().CurrentHat, HatTypes::None);
  // None is a hat type with the number 0, so going bareheaded is saved like any other choice.
  EXPECT_NE(harness.SavedFileText().find("\"CurrentHat\":0"), std::string::npos);
  EXPECT_EQ(HatWorn(), HatTypes::None);
}

TEST_F(UIPanelCustomizeTest, ARandomHatIsBoughtForItsPriceAndWorn) {
  harness.save().Currency = 900;
  Open();
  ShowHats();
  // Kept from before the purchase, since the price depends on the number of hats owned: two here,
  // with None counted, and three afterwards.
  const int price = UIPanelCustomize::HatPrice();
  ASSERT_EQ(price, harness.session().content().Tables.CosmeticCostDb.GetCost(2));
  EXPECT_EQ(panel().CostText->text, std::to_string(price));
  ASSERT_TRUE(Tap("BuyButton"));
  EXPECT_EQ(harness.save().Currency, 900 - price);
  ASSERT_EQ(HatsOwned(), 3);
  // The draw is random, so the new hat is taken from the end of the owned list instead of being
  // named.
  const HatTypes bought = harness.save().UnlockedHats.back();
  EXPECT_EQ(harness.save().CurrentHat, bought);
  EXPECT_EQ(HatWorn(), bought);
  EXPECT_NE(harness.SavedFileText().find("\"UnlockedHats\":[0,1," +
                                         std::to_string(static_cast<int>(bought)) + "]"),
            std::string::npos);
  EXPECT_EQ(panel().CostText->text, "FREE");  // the next price is out of reach
}

TEST_F(UIPanelCustomizeTest, ShortOfCoinsTheRandomHatIsFreeForAnAdvert) {
  harness.save().Currency = 10;
  Open();
  ShowHats();
  EXPECT_EQ(panel().CostText->text, "FREE");
  EXPECT_EQ(panel().RVIcon->sprite, panel().RVSprite.Sprite);
  // An advert closed early still counts as shown, but it must not give a hat.
  harness.services().ads->showAnswer = test_support::AdMediationFake::ShowAnswer::ClosedEarly;
  ASSERT_TRUE(Tap("BuyButton"));
  harness.Step(3);
  EXPECT_EQ(AdvertsAt("hatUnlockRandom"), 1u);
  EXPECT_EQ(HatsOwned(), 2);  // not watched through: nothing

  harness.services().ads->showAnswer = test_support::AdMediationFake::ShowAnswer::WatchedThrough;
  ASSERT_TRUE(Tap("BuyButton"));
  harness.Step(3);
  EXPECT_EQ(AdvertsAt("hatUnlockRandom"), 2u);
  ASSERT_EQ(HatsOwned(), 3);
  EXPECT_EQ(harness.save().CurrentHat, harness.save().UnlockedHats.back());
  // The advert paid for the hat, so the coins are untouched.
  EXPECT_EQ(harness.save().Currency, 10);
}

TEST_F(UIPanelCustomizeTest, OwningEveryHatHidesTheBuyButtonAndTheRoomKeptForIt) {
  Open();
  // Measured on the weapons list, where no room is kept. The hat list raises the viewport's lower
  // edge by kBuyButtonRoom to make space for the button.
  const float bottom = panel().Viewport->offsetMin().y;
  ShowHats();
  EXPECT_TRUE(panel().BuyButton->gameObject().activeSelf());
  EXPECT_EQ(panel().Viewport->offsetMin().y, bottom + UIPanelCustomize::kBuyButtonRoom);
  OwnEveryHat();
  // The record was changed directly, so the panel has to be told to look again.
  panel().RefreshButton();
  EXPECT_FALSE(panel().BuyButton->gameObject().activeSelf());
  EXPECT_EQ(panel().Viewport->offsetMin().y, bottom);
}

// A record holding a hat twice has as many entries as the table, yet lacks a hat.
TEST_F(UIPanelCustomizeTest, AHatSavedTwiceDoesNotHideTheHatsStillLocked) {
  harness.save().UnlockedHats = {HatTypes::None,  HatTypes::Viking, HatTypes::Viking,
                                 HatTypes::Crown, HatTypes::Cowboy, HatTypes::Mustache,
                                 HatTypes::Miner, HatTypes::Tophat};
  Open();
  ShowHats();
  EXPECT_TRUE(panel().BuyButton->gameObject().activeSelf());
  harness.save().Currency = 100000;
  ASSERT_TRUE(Tap("BuyButton"));
  // Jason is the one hat missing from the list above, so the random draw has a single possible
  // result.
  EXPECT_EQ(harness.save().CurrentHat, HatTypes::Jason);
}

TEST_F(UIPanelCustomizeTest, TwoColourSwitchesAreFreeThenEverySecondOneNeedsAnAdvert) {
  Open();
  const struct {
    int colour;
    std::size_t adverts;
    bool badgeAfter;
  } switches[] = {{1, 0, false}, {2, 0, true}, {3, 1, false}, {4, 1, true}, {5, 2, false}};
  // The rows build on one another: switches 1 and 2 are free, 3 shows the first advert, 4 is free
  // and 5 shows the second. adverts is a running total, and the badge is on when the next switch
  // will need one.
  for (const auto& expected : switches) {
    SCOPED_TRACE(expected.colour);
    SwitchColor();
    EXPECT_EQ(harness.save().CurrentColor, expected.colour);
    EXPECT_EQ(AdvertsAt("colorSwitch"), expected.adverts);
    EXPECT_EQ(panel().AdIcon->activeSelf(), expected.badgeAfter);
  }
  EXPECT_NE(harness.SavedFileText().find("\"CurrentColor\":5"), std::string::npos);
}

TEST_F(UIPanelCustomizeTest, TheColourWrapsToTheFirstAfterTheLast) {
  const int colours =
      static_cast<int>(harness.session().content().Tables.PlayerColorDb.Data.size());
  const struct {
    int saved;
    int next;
  } cases[] = {{colours - 2, colours - 1}, {colours - 1, 0}, {colours + 5, 0}};
  // With 8 colours, 6 goes to 7 and 7 to 0. A saved 13, beyond the table, must also go to 0, where
  // a plain remainder would give 14 % 8 = 6.
  Open();
  for (const auto& c : cases) {
    harness.save().CurrentColor = c.saved;
    // Resetting the count makes each of these switches a free one, so no advert comes in between.
    harness.save().ColorsSwitched = 0;
    panel().UpdateColorButton();
    SwitchColor();
    EXPECT_EQ(harness.save().CurrentColor, c.next) << "from " << c.saved;
  }
}

TEST_F(UIPanelCustomizeTest, TheMenuMarksAnAffordableHatUntilTheListsAreBuilt) {
  harness.save().Currency = 100000;
  // The coins were added after the menu had opened, so it is opened again to take them into
  // account.
  UIPanelMenu::Close();
  UIPanelMenu::Open();
  EXPECT_TRUE(panel().Attention->activeSelf());
  Open();
  EXPECT_FALSE(panel().Attention->activeSelf());
  CloseWithTheCross();
  // The mark stays off back in the menu, although the coins have not been spent.
  EXPECT_FALSE(panel().Attention->activeSelf());
}

}  // namespace
}  // namespace game
