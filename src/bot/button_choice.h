#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "bot/screen_view.h"

namespace bot {

// What a press of a kind of button does for the run.
enum class ButtonRole {
  Decline,   // turns an advert offer down and goes on
  Advert,    // watches an advert for a reward (a revive, cards, coins)
  Card,      // takes a power-up
  LeadsOn,   // next chapter, restart, continue
  Upgrade,   // buys a lasting upgrade of the fighter with coins
  Duels,     // opens the duels screen
  Duel,      // spends a ticket to fight a duel
  Missions,  // opens the missions screen
  Claim,     // takes a finished mission's reward
  Avoid,     // menus and settings the bot leaves alone, even when it is stuck
};

// One row of the table: a button whose label or object name contains `match` (compared
// without regard to case) plays `role`.
struct ButtonRule {
  std::string_view match;
  ButtonRole role;
};

// The rows the bot plays by, in the order they are tried.
[[nodiscard]] std::span<const ButtonRule> DefaultButtonRules();

[[nodiscard]] std::optional<ButtonRole> RoleOf(const SeenButton& button,
                                               std::span<const ButtonRule> rules);

struct ButtonPolicy {
  bool watchAdverts = false;                  // take advert offers instead of declining them
  std::optional<int> coins = std::nullopt;    // shown in the top bar
  std::optional<int> tickets = std::nullopt;  // shown on the duels screen
  bool lookAtDuels = false;                   // open the duels screen to see whether a ticket waits
};

// The button the bot presses on this screen, if any. A screen showing a greyed-out button is
// left alone: an offer's way to decline counts down before it takes presses. A screen with a
// way to decline ("NO THANKS") sells what else it shows for an advert: the bot declines, or with
// the policy takes a card or the advert. Otherwise it takes a power-up card (the best kind for
// the fight shown, healing first; the `cardPick`-th of those, modulo their count), watches an
// advert only with the policy, fights a duel while a ticket is shown, buys an upgrade whose price
// (the last figure written on it) the coins shown cover (the `cardPick`-th of those), opens the
// duels screen when the policy asks, opens the missions screen while its badge ("!") shows,
// claims a finished mission's reward, then presses whatever leads on. Buttons the table does not
// know are left alone.
[[nodiscard]] std::optional<SeenButton> ChooseButton(std::span<const SeenButton> buttons,
                                                     std::span<const ButtonRule> rules,
                                                     const ButtonPolicy& policy, unsigned cardPick);

// The button to try when the bot has been stuck on one screen: the `attempt`-th (modulo their
// count) of the pressable ones the table does not tell it to avoid.
[[nodiscard]] std::optional<SeenButton> FallbackButton(std::span<const SeenButton> buttons,
                                                       std::span<const ButtonRule> rules,
                                                       unsigned attempt);

}  // namespace bot
