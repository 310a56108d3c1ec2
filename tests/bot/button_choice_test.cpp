/*
 * Checks which button the bot presses when given the buttons on a screen, the default rules and a
 * policy of adverts, coins and tickets. Most tests are tables: each row builds a screen from
 * made-up buttons, asks ChooseButton and compares the name or label that comes back. The number
 * passed last settles which of several equally good buttons is taken, and the tests vary it to
 * show where it matters and where it must not. FallbackButton is checked apart, for screens the
 * bot is stuck on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bot/button_choice.h"

namespace bot {
namespace {

// Builds a button that can be pressed. Without texts of its own it shows just its label, which has
// to be copied into the texts before the return moves it away. Both helpers put their buttons at
// the same place, so position can't sway a choice.
SeenButton Button(std::string name, std::string label, std::vector<std::string> texts = {}) {
  if (texts.empty()) texts = {label};
  return {std::move(name), std::move(label), {10, 20}, true, std::move(texts)};
}

// The label is used twice here, so it is copied both times; moving it into the first use would
// leave the text list with a moved-from string.
SeenButton Greyed(std::string name, std::string label) {
  return {std::move(name), label, {10, 20}, false, {label}};
}

TEST(ButtonChoiceTest, EachScreenGetsTheAnswerItsButtonsCallFor) {
  struct Case {
    const char* screen;
    std::vector<SeenButton> buttons;
    bool watchAdverts;
    const char* pressed;  // empty: none
  };
  // The same name can call for opposite answers, so rows differ in the buttons around it.
  // ContinueButton costs an advert beside RestartButton and is pressed only when watching, but
  // beside a PowerUpCard0 it is the way out and is pressed when declining. While that way out is
  // greyed the bot presses nothing, even when it would watch, whereas two cards with no way out
  // beside them are free to take.
  const std::vector<Case> cases = {
      {"lose, declining",
       {Button("ContinueButton", "REVIVE"), Button("RestartButton", "RESTART")},
       false,
       "RestartButton"},
      {"lose, watching",
       {Button("ContinueButton", "REVIVE"), Button("RestartButton", "RESTART")},
       true,
       "ContinueButton"},
      {"advert offer",
       {Button("WatchButton", "+3 CARDS"), Button("Decline", "no thanks")},
       false,
       "Decline"},
      {"win",
       {Button("CurrencyRVButton", "x3"), Button("NextButton", "NEXT")},
       false,
       "NextButton"},
      {"win, watching",
       {Button("CurrencyRVButton", "x3"), Button("NextButton", "NEXT")},
       true,
       "CurrencyRVButton"},
      {"menu", {Button("WeaponsButton", "WEAPONS"), Button("SettingsButton", "")}, false, ""},
      {"unknown", {Button("Mystery", "PRESS ME")}, false, ""},
      {"power-up room",
       {Button("PowerUpCard0", "HEAL"), Button("PowerUpCard1", "ARMOUR")},
       false,
       "PowerUpCard0"},
      {"advert cards",
       {Button("PowerUpCard0", "HEAL"), Button("ContinueButton", "NO THANKS")},
       false,
       "ContinueButton"},
      {"advert cards, watching",
       {Button("PowerUpCard0", "HEAL"), Button("ContinueButton", "NO THANKS")},
       true,
       "PowerUpCard0"},
      {"advert cards, the way out counting down",
       {Button("PowerUpCard0", "HEAL"), Greyed("ContinueButton", "3")},
       false,
       ""},
      {"advert cards, the way out counting down, watching",
       {Button("PowerUpCard0", "HEAL"), Greyed("ContinueButton", "2")},
       true,
       ""},
      {"blank advert card",
       {Button("BlankCard0", ""), Button("ContinueButton", "NO THANKS")},
       true,
       "BlankCard0"},
      // The missions shortcut wears a "!" badge while a reward waits.
      {"menu, a mission done",
       {Button("MissionsButton", "", {"MISSIONS", "!"}), Button("StartButton", "CONTINUE")},
       false,
       "MissionsButton"},
      {"menu, no mission done",
       {Button("MissionsButton", "", {"MISSIONS"}), Button("SettingsButton", "")},
       false,
       ""},
      {"missions, one done",
       {Button("CloseButton", ""), Button("ClaimButton", "CLAIM"),
        Button("RefreshButton", "NEW MISSIONS")},
       false,
       "ClaimButton"},
      {"missions, all claimed",
       {Button("CloseButton", ""), Button("RefreshButton", "NEW MISSIONS")},
       false,
       "CloseButton"},
  };
  for (const Case& c : cases) {
    const auto chosen =
        ChooseButton(c.buttons, DefaultButtonRules(), {.watchAdverts = c.watchAdverts}, 0);
    // No choice is turned into an empty name, so a row with an empty string passes only when
    // nothing is pressed.
    EXPECT_EQ(chosen ? chosen->name : "", c.pressed) << c.screen;
  }
}

// The menu with its upgrades and the duels button, the duels screen and the duel offered
// between sections (its fight costs an advert).
TEST(ButtonChoiceTest, CoinsBuyUpgradesTheyCoverAndATicketShownIsSpentOnADuel) {
  // The last text of an upgrade acts as its price. With 60 coins DAMAGE at 75 is out of reach and
  // HEALTH at 50 is bought; with 49 nothing is, although DAMAGE also shows a 10, so the middle
  // text must not be taken for a price.
  const std::vector<SeenButton> menu = {Button("DamageUpgrade", "DAMAGE", {"DAMAGE", "10", "75"}),
                                        Button("HealthUpgrade", "HEALTH", {"HEALTH", "100", "50"}),
                                        Button("MoneyUpgrade", "MONEY", {"MONEY", "+0%", "50"}),
                                        Button("DuelsButton", "DUELS"),
                                        Button("SettingsButton", "")};
  const std::vector<SeenButton> duels = {Button("ChallengeButton", "FIGHT"),
                                         Button("ChallengeButton", "FIGHT"),
                                         Button("CloseButton", "")};
  // Accepting here hangs on watchAdverts, not on tickets: a ticket in hand still leads to
  // CloseButton.
  const std::vector<SeenButton> offer = {Button("AcceptButton", "FIGHT!"),
                                         Button("CloseButton", "")};
  struct Case {
    const char* screen;
    const std::vector<SeenButton>* buttons;
    // Coins left unset mean the count was not seen, and then no upgrade is bought, just as when
    // there are too few.
    ButtonPolicy policy;
    const char* pressed;  // empty: none
  };
  const std::vector<Case> cases = {
      {"menu, coins for one", &menu, {.coins = 60}, "HealthUpgrade"},
      {"menu, coins for none", &menu, {.coins = 49}, ""},
      {"menu, coins unseen", &menu, {}, ""},
      {"menu, coins for none, duels to look at",
       &menu,
       {.coins = 0, .lookAtDuels = true},
       "DuelsButton"},
      {"menu, coins first, then duels", &menu, {.coins = 60, .lookAtDuels = true}, "HealthUpgrade"},
      {"duels, a ticket", &duels, {.tickets = 1}, "ChallengeButton"},
      {"duels, no ticket", &duels, {.tickets = 0}, "CloseButton"},
      {"duel offered", &offer, {.tickets = 1}, "CloseButton"},
      {"duel offered, watching", &offer, {.watchAdverts = true}, "AcceptButton"},
  };
  for (const Case& c : cases) {
    const auto chosen = ChooseButton(*c.buttons, DefaultButtonRules(), c.policy, 0);
    EXPECT_EQ(chosen ? chosen->name : "", c.pressed) << c.screen;
  }
  // 1000 coins cover all three upgrades, so the pick decides between them: 0 takes the first shown
  // and 1 the second.
  const ButtonPolicy rich{.coins = 1000};
  EXPECT_EQ(ChooseButton(menu, DefaultButtonRules(), rich, 0)->name, "DamageUpgrade");
  EXPECT_EQ(ChooseButton(menu, DefaultButtonRules(), rich, 1)->name, "HealthUpgrade");
}

TEST(ButtonChoiceTest, ACardIsPickedAmongThoseShownOfOneKind) {
  const std::vector<SeenButton> cards = {Button("Card0", "SPEED"), Button("Card1", "JUMP"),
                                         Button("Card2", "ARMOR")};
  // Six picks go round the three cards twice: pick 4 gives 4 % 3 = 1, the JUMP card.
  for (unsigned pick = 0; pick < 6; ++pick) {
    EXPECT_EQ(ChooseButton(cards, DefaultButtonRules(), {}, pick)->name, cards[pick % 3].name);
  }
}

TEST(ButtonChoiceTest, TheCardThatHelpsTheFightMostIsTaken) {
  struct Case {
    std::vector<const char*> labels;
    const char* taken;
  };
  // Each row sets one label against others that must rank below it, wherever it stands in the row.
  // In the last one a known card beats two the rules have no name for, although it is not wanted
  // much itself: HEAL and BIGGER WEAPON both go before it.
  const std::vector<Case> cases = {
      {{"GOLD DIGGER", "HEAL", "BIG HEADS"}, "HEAL"},
      {{"SHARPEN", "ARMOUR", "DISARM"}, "ARMOUR"},
      {{"BIG HEADS", "SHARPEN", "HEART DROP"}, "SHARPEN"},
      {{"GOLD DIGGER", "BIGGER WEAPON", "PIERCING PARRY"}, "BIGGER WEAPON"},
      {{"MYSTERY", "GOLD DIGGER", "MYSTERY"}, "GOLD DIGGER"},
  };
  for (const Case& c : cases) {
    std::vector<SeenButton> cards;
    for (const char* label : c.labels) {
      // The size is read before the card is added, so names count up from PowerUpCard0.
      cards.push_back(Button("PowerUpCard" + std::to_string(cards.size()), label));
    }
    // Three picks over three cards would reach each of them if the pick still counted; the same
    // label every time shows that rank goes first.
    for (unsigned pick = 0; pick < 3; ++pick) {
      EXPECT_EQ(ChooseButton(cards, DefaultButtonRules(), {}, pick)->label, c.taken) << c.taken;
    }
  }
}

// Settings is avoided and Locked is greyed, which leaves Mystery and Other. The count goes round
// those two alone, so 2 comes back to Mystery.
TEST(ButtonChoiceTest, WhenStuckTheBotTriesEveryButtonButThoseItAvoids) {
  const std::vector<SeenButton> buttons = {Button("SettingsButton", ""), Button("Mystery", "GO"),
                                           Greyed("Locked", "WAIT"), Button("Other", "ON")};
  EXPECT_EQ(FallbackButton(buttons, DefaultButtonRules(), 0)->name, "Mystery");
  EXPECT_EQ(FallbackButton(buttons, DefaultButtonRules(), 1)->name, "Other");
  EXPECT_EQ(FallbackButton(buttons, DefaultButtonRules(), 2)->name, "Mystery");
  // With no buttons at all the answer is none, whatever the count.
  EXPECT_FALSE(FallbackButton({}, DefaultButtonRules(), 0));
}

}  // namespace
}  // namespace bot
