/*
 * Taps the menu's upgrade buttons and checks what each one shows, charges and raises. A button has
 * three faces: affordable, offered for an advert, and out of reach. Which one it wears follows
 * from the balance, its price and whether its advert was used. SetUp opens the menu on a written
 * save and swaps in a small price table; a test then sets a balance with Refresh, taps, and reads
 * the button, the save, the sounds and the haptics.
 */
#include "progression/upgrade_button.h"

#include <gtest/gtest.h>

#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "support/fakes/ad_mediation_fake.h"
#include "support/game_harness.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

// The menu's three upgrade buttons in the whole game, priced 10, 20, 40 and then growing, as a
// returning player finds them at the start of a chapter.
class UpgradeButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before Boot so that the menu opens for a player who has launched and cleared levels
    // before.
    harness.WriteSaveFile(R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":7,"BestChapter":1})");
    harness.Boot();
    ASSERT_TRUE(harness.StepUntil([] { return UIPanelMenu::IsOpen(); }, 1.0));
    harness.Step();  // laid out
    // A copy of the loaded content with its own price table. The manager is given its address, so
    // a test can change a price later by writing to `prices`.
    prices = harness.session().content();
    prices.Tables.UpgradeCostDb = {{10, 20, 40}, 1.2f};
    DbMgr::Instance().Content = &prices;
  }

  UpgradeButton& Track(UpgradeType type) {
    for (UpgradeButton* button :
         harness.engine().activeScene().FindObjectsOfType<UpgradeButton>()) {
      if (button->Type == type) return *button;
    }
    // A reference must be returned even on failure, so the failure is recorded and some other
    // button stands in.
    ADD_FAILURE() << "no button for track " << static_cast<int>(type);
    return *harness.engine().activeScene().FindObjectOfType<UpgradeButton>();
  }
  // With the given balance, as the player would find the menu.
  void Refresh(int currency) {
    // Writing the balance alone leaves the buttons as they were; CheckStatus makes each of them
    // work out its face again.
    harness.save().Currency = currency;
    for (UpgradeType type : {UpgradeType::Damage, UpgradeType::Health, UpgradeType::Money}) {
      Track(type).CheckStatus();
    }
  }
  void Tap(UpgradeType type) {
    // Clicks by the object's name, so the tap goes through the button itself and not straight to
    // the purchase.
    ASSERT_TRUE(harness.ClickButton(Track(type).gameObject().name()));
    harness.Step();
  }
  static bool Shows(const UpgradeButton& button, const UpgradeFace& face) {
    // Both colour and sprite must match, since a face consists of the two together.
    return button.CashButton->color == face.Color && button.CashButton->sprite == face.Sprite;
  }
  static bool MarkerShown(const UpgradeButton& button) {
    return button.AffordBounceImage->gameObject().activeSelf();
  }

  test_support::GameHarness harness;
  GameContent prices;
};

TEST_F(UpgradeButtonTest, ExactlyEnoughCurrencyBuysTheLevelAndLeavesNothing) {
  // The first price exactly, so this also shows that a balance equal to the price is enough.
  Refresh(10);
  UpgradeButton& damage = Track(UpgradeType::Damage);
  EXPECT_TRUE(Shows(damage, damage.AffordSprite));
  EXPECT_EQ(damage.CostText->text, "10");
  EXPECT_TRUE(MarkerShown(damage));
  Tap(UpgradeType::Damage);
  EXPECT_EQ(harness.save().Currency, 0);
  EXPECT_EQ(harness.save().DamageUpgrade, 1);
  EXPECT_EQ(damage.Cost, 20);  // the price rises at once
  // The fighter's damage of 10 plus one level.
  EXPECT_EQ(damage.ValueText->text, "11");
}

TEST_F(UpgradeButtonTest, APriceOfNothingReadsFree) {
  // Changed after SetUp but before Refresh, which makes the buttons read the new price.
  prices.Tables.UpgradeCostDb.Data = {0, 20};
  Refresh(0);
  UpgradeButton& health = Track(UpgradeType::Health);
  EXPECT_TRUE(Shows(health, health.AffordSprite));
  // Free by price keeps the cash icon. An advert offer also reads FREE, so the icon is what tells
  // the two apart.
  EXPECT_EQ(health.CashIcon->sprite, health.CashSprite.Sprite);
  EXPECT_EQ(health.CostText->text, "FREE");
  Tap(UpgradeType::Health);
  EXPECT_EQ(harness.save().HealthUpgrade, 1);
}

TEST_F(UpgradeButtonTest, ShortOfCurrencyTheLevelIsOfferedOnceForAnAdvert) {
  // 5 is below the first price of 10, which turns the button into an advert offer.
  Refresh(5);
  UpgradeButton& money = Track(UpgradeType::Money);
  EXPECT_TRUE(Shows(money, money.RVSprite));
  EXPECT_EQ(money.CashIcon->sprite, money.RVIcon.Sprite);
  EXPECT_EQ(money.CostText->text, "FREE");
  auto& ads = *harness.services().ads;
  ads.showAnswer = test_support::AdMediationFake::ShowAnswer::ClosedEarly;
  Tap(UpgradeType::Money);  // an advert closed early gives nothing
  harness.Step(5);
  // Neither sound nor level may come before the advert has paid out, and the offer stays open for
  // another try.
  EXPECT_EQ(harness.audio().Count("UpgradeSound"), 0);
  ASSERT_FALSE(ads.shows.empty());
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "upgrade");
  EXPECT_EQ(harness.save().MoneyUpgrade, 0);
  EXPECT_TRUE(Shows(money, money.RVSprite));

  ads.showAnswer = test_support::AdMediationFake::ShowAnswer::WatchedThrough;
  Tap(UpgradeType::Money);
  harness.Step(5);
  EXPECT_EQ(harness.save().MoneyUpgrade, 1);
  EXPECT_EQ(harness.audio().Count("UpgradeSound"), 1);
  // The offer is used up, so the button now asks for the second price, 20, which a balance of 5
  // cannot meet.
  EXPECT_TRUE(money.RVUsed);
  EXPECT_TRUE(Shows(money, money.CantAffordSprite));
  EXPECT_EQ(money.CostText->text, "20");
  EXPECT_FALSE(MarkerShown(money));
  Tap(UpgradeType::Money);  // still short: nothing happens
  EXPECT_EQ(harness.save().MoneyUpgrade, 1);
  // The advert paid for the level; the balance was not touched.
  EXPECT_EQ(harness.save().Currency, 5);
}

TEST_F(UpgradeButtonTest, BuyingOneTrackRefreshesTheOthers) {
  Refresh(10);
  ASSERT_TRUE(Shows(Track(UpgradeType::Health), Track(UpgradeType::Health).AffordSprite));
  Tap(UpgradeType::Damage);
  // The tap spent the whole balance of 10, so the two other tracks can no longer be bought. They
  // must change their faces without being tapped themselves.
  for (UpgradeType other : {UpgradeType::Health, UpgradeType::Money}) {
    const UpgradeButton& button = Track(other);
    EXPECT_TRUE(Shows(button, button.RVSprite)) << static_cast<int>(other);
    EXPECT_EQ(button.CostText->text, "FREE") << static_cast<int>(other);
  }
}

TEST_F(UpgradeButtonTest, TheTracksShowTheFightersNumbersAndTheMoneyBonus) {
  // Far more than the three Money levels cost (10 + 20 + 40 = 70), so each tap below is a
  // purchase.
  Refresh(1000);
  EXPECT_EQ(Track(UpgradeType::Money).ValueText->text, "+0%");
  EXPECT_EQ(Track(UpgradeType::Health).ValueText->text, "100");
  EXPECT_EQ(Track(UpgradeType::Damage).ValueText->text, "10");
  // Each level adds five points to the bonus, starting from +0%.
  const char* bonus[] = {"+5%", "+10%", "+15%"};
  for (const char* expected : bonus) {
    Tap(UpgradeType::Money);
    EXPECT_EQ(Track(UpgradeType::Money).ValueText->text, expected);
  }
  Tap(UpgradeType::Health);
  EXPECT_EQ(Track(UpgradeType::Health).ValueText->text, "110");
}

TEST_F(UpgradeButtonTest, APurchaseTapsLightlyDipsTheButtonAndSpringsBack) {
  Refresh(10);
  UpgradeButton& damage = Track(UpgradeType::Damage);
  // Drops requests from before the tap, so that the count below belongs to the purchase.
  harness.haptics().requests.clear();
  Tap(UpgradeType::Damage);
  ASSERT_EQ(harness.haptics().requests.size(), 1u);
  EXPECT_EQ(harness.haptics().requests[0].preset, engine::HapticPreset::kLightImpact);
  EXPECT_EQ(harness.audio().Count("UpgradeSound"), 1);  // over the press's own tick
  EXPECT_EQ(harness.audio().Count("ButtonSound"), 1);
  harness.StepSeconds(0.1);
  // The bottom of the dip, at 95% of full size; 0.3 s later the button is back at 1.
  EXPECT_NEAR(damage.transform().localScale().x, 0.95f, 1e-3f);
  harness.StepSeconds(0.3);
  EXPECT_NEAR(damage.transform().localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace game
