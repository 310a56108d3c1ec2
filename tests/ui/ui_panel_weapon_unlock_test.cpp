/*
 * Runs the weapon unlock panel inside a booted game and checks its rare and common offers, the
 * ways to take them and the return to the win screen. Tests seed the save, open the panel, tap
 * buttons at their place on the screen, then read back both the save and the buttons. Owned
 * weapons, currency and the count of earlier offers decide what is offered and how it can be paid.
 * The offered type is noted before a tap so that ownership can be checked against it afterwards.
 */
#include "ui/ui_panel_weapon_unlock.h"

#include "flow/run_outcome_fixture.h"
#include "platform/ui/rect_transform.h"
#include "progression/weapon_unlock_button.h"
#include "services/ad_manager.h"
#include "support/fakes/ad_mediation_fake.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

// The unlock panel over the menu of a booted game, opened as the full bar opens it, with its
// entrance played out.
class UIPanelWeaponUnlockTest : public RunOutcomeTest {
 protected:
  // Writes the save before opening, because the panel settles its offers and prices from it. The
  // default of one earlier offer keeps a test out of the first-opening case, in which the common
  // weapon is free. The final step lets the entrance finish, so that buttons can be tapped.
  void OpenWith(int currency, std::vector<WeaponType> owned, int offersBefore = 1) {
    harness.save().Currency = currency;
    harness.save().UnlockedWeapons = std::move(owned);
    harness.save().WeaponOffers = offersBefore;
    harness.save().UnlockProgress = 1;
    UIPanelWeaponUnlock::Open();
    harness.StepSeconds(0.7);
  }
  UIPanelWeaponUnlock& panel() { return *UIPanelWeaponUnlock::Instance(); }
  WeaponUnlockButton& rare() { return *panel().RareUnlockButton; }
  WeaponUnlockButton& common() { return *panel().CommonUnlockButton; }
  const std::vector<WeaponParams>& weapons() {
    return harness.session().content().Tables.WeaponDb.Data;
  }
  // The table's weapons of one kind.
  std::vector<WeaponType> OfKind(bool rareKind) {
    std::vector<WeaponType> kind;
    for (const WeaponParams& weapon : weapons()) {
      if (weapon.Rare == rareKind) kind.push_back(weapon.Type);
    }
    return kind;
  }
  bool Owns(WeaponType type) {
    const std::vector<WeaponType>& owned = harness.save().UnlockedWeapons;
    // Asks for exactly one entry, so a weapon added twice fails just like a missing one.
    return std::count(owned.begin(), owned.end(), type) == 1;
  }
  void Tap(const engine::Component& element) {
    // The tap goes to the middle of the element's rectangle on the screen, and the two steps after
    // it let its effects arrive before the test reads them.
    const engine::UiRect bounds =
        element.gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    harness.Tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    harness.Step(2);
  }
  static bool Shown(const engine::Ref<engine::Button>& button) {
    // Looks at the whole hierarchy, so a button under a hidden parent counts as hidden.
    return button->gameObject().activeInHierarchy();
  }
  static bool Shows(const engine::Ref<engine::Button>& button, const ButtonFace& face) {
    const auto* image = button->gameObject().GetComponent<engine::Image>();
    return image->color == face.Color && image->sprite == face.Sprite;
  }
};

TEST_F(UIPanelWeaponUnlockTest, TheFirstOpeningOffersTheTenthWeaponAndAFreeCommonOne) {
  OpenWith(0, {WeaponType::SafetyFoil}, 0);
  // Index 9 is the tenth row; at() throws if the table is shorter.
  EXPECT_EQ(rare().CurrentType, weapons().at(9).Type);
  EXPECT_EQ(harness.save().UnlockProgress, 0);  // opening empties the bar
  EXPECT_EQ(harness.save().WeaponOffers, 1);
  // Reads the written save text as well, which shows that opening stored the new count and did not
  // just change it in memory.
  EXPECT_NE(harness.SavedFileText().find("\"WeaponOffers\":1"), std::string::npos);
  EXPECT_EQ(common().Cost, 0);
  EXPECT_TRUE(common().FreeText->activeSelf());
  EXPECT_FALSE(common().CostText->gameObject().activeSelf());
  EXPECT_FALSE(Shown(common().RVButton));

  const WeaponType offered = common().CurrentType;
  // With a price of 0 the purchase goes through on an empty purse, equips the weapon and leaves
  // the currency at 0.
  Tap(*common().PurchaseButton);
  EXPECT_TRUE(common().Unlocked);
  EXPECT_TRUE(Owns(offered));
  EXPECT_EQ(harness.save().CurrentWeapon, offered);
  EXPECT_EQ(harness.save().Currency, 0);
  EXPECT_FALSE(Shown(common().PurchaseButton));
  harness.StepSeconds(0.15);
  EXPECT_TRUE(common().UnlockedText->activeSelf());
  EXPECT_FLOAT_EQ(common().UnlockedText->transform().localScale().x, 1);
}

TEST_F(UIPanelWeaponUnlockTest, TheRareOfferTakesPaymentFromExactlyItsPriceAndAnAdvertBelowIt) {
  const struct {
    int currency;
    // The pair sits on either side of the price: 5000 - 5000 leaves 0, while 4999 is one short, so
    // the tap buys nothing and the advert button shows instead.
    bool payable;
  } cases[] = {{5000, true}, {4999, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.currency);
    // Reloading the scene gives each case a fresh panel, free of the buttons and offers left by
    // the case before.
    harness.engine().scenes().Load("GameScene");
    harness.Step();
    OpenWith(c.currency, {WeaponType::SafetyFoil, WeaponType::FencingFoil});
    EXPECT_EQ(rare().Cost, 5000);
    EXPECT_TRUE(
        Shows(rare().PurchaseButton, c.payable ? rare().AffordSprite : rare().CantAffordSprite));
    EXPECT_EQ(Shown(rare().RVButton), !c.payable);
    const WeaponType offered = rare().CurrentType;
    Tap(*rare().PurchaseButton);
    EXPECT_EQ(Owns(offered), c.payable);
    EXPECT_EQ(harness.save().Currency, c.payable ? 0 : c.currency);
  }
}

TEST_F(UIPanelWeaponUnlockTest, TakingTheRareOfferCanLeaveTheCommonOneUnaffordable) {
  OpenWith(5100, {WeaponType::SafetyFoil, WeaponType::FencingFoil});
  EXPECT_EQ(common().Cost, 250);
  EXPECT_TRUE(Shows(common().PurchaseButton, common().AffordSprite));
  // Paying 5000 out of 5100 leaves 100, below the common price of 250, so the other offer must
  // redraw its button and bring up its advert.
  Tap(*rare().PurchaseButton);
  EXPECT_EQ(harness.save().Currency, 100);
  EXPECT_TRUE(Shows(common().PurchaseButton, common().CantAffordSprite));
  EXPECT_TRUE(Shown(common().RVButton));
}

TEST_F(UIPanelWeaponUnlockTest, WithEveryRareWeaponOwnedOnlyTheCommonOfferShows) {
  std::vector<WeaponType> owned = OfKind(true);
  owned.push_back(WeaponType::SafetyFoil);
  // Zero earlier offers makes this a first opening, which would otherwise offer a rare weapon;
  // with none left, that side is hidden.
  OpenWith(0, owned, 0);
  EXPECT_FALSE(rare().gameObject().activeSelf());
  EXPECT_TRUE(common().gameObject().activeSelf());
  EXPECT_FALSE(Owns(common().CurrentType) || common().CurrentType == WeaponType::None);
}

TEST_F(UIPanelWeaponUnlockTest, AnAdvertGivesTheOfferWithoutCurrencyAndOnlyOnce) {
  OpenWith(0, {WeaponType::SafetyFoil, WeaponType::FencingFoil});
  const WeaponType offered = rare().CurrentType;
  Tap(*rare().RVButton);
  harness.Step(3);
  ASSERT_FALSE(harness.services().ads->shows.empty());
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "weaponUnlock");
  EXPECT_TRUE(rare().Unlocked);
  EXPECT_TRUE(Owns(offered));
  EXPECT_EQ(harness.save().CurrentWeapon, offered);
  EXPECT_FALSE(Shown(rare().RVButton));
  // Owns accepts a single entry only, so this second call must not add the weapon again.
  rare().GiveRV();  // a late second reward
  EXPECT_TRUE(Owns(offered));
}

TEST_F(UIPanelWeaponUnlockTest, AnUnfinishedAdvertChangesNothing) {
  // The fake's answer has to be set before the tap that shows the advert.
  harness.services().ads->showAnswer = test_support::AdMediationFake::ShowAnswer::ClosedEarly;
  OpenWith(0, {WeaponType::SafetyFoil, WeaponType::FencingFoil});
  Tap(*rare().RVButton);
  harness.Step(3);
  EXPECT_FALSE(rare().Unlocked);
  EXPECT_EQ(harness.save().UnlockedWeapons.size(), 2u);
  EXPECT_TRUE(Shown(rare().RVButton));
}

TEST_F(UIPanelWeaponUnlockTest, ContinueShowsAfterTheEntranceAndLeadsBackToTheWinScreen) {
  // A win adds half a bar, so starting from 0.5 it reaches 1 and the unlock panel opens by itself.
  harness.save().UnlockProgress = 0.5f;
  manager().Win();
  ASSERT_TRUE(harness.StepUntil([] { return UIPanelWeaponUnlock::IsOpen(); }, 6));
  // The button is still hidden 2.5 seconds after the panel opened and is visible by 2.8.
  harness.StepSeconds(2.5);
  EXPECT_FALSE(Shown(panel().ContinueButton));
  harness.StepSeconds(0.3);
  ASSERT_TRUE(Shown(panel().ContinueButton));
  Tap(*panel().ContinueButton);
  EXPECT_FALSE(UIPanelWeaponUnlock::IsOpen());
  harness.StepSeconds(0.5);
  EXPECT_EQ(UIPanelWin::Instance()->CanvasGroup->alpha, 1);
  EXPECT_TRUE(UIPanelWin::Instance()->CanvasGroup->blocksRaycasts);
  EXPECT_EQ(harness.save().UnlockProgress, 0);
}

}  // namespace
}  // namespace game
