#include "bot/button_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>
#include <string>
#include <vector>

namespace bot {
namespace {

// Labels are matched as written on screen, object names as the interface names them; both
// without regard to case. Earlier rows win.
constexpr std::array<ButtonRule, 41> kRules = {{
    {"NO THANKS", ButtonRole::Decline},
    {"NOTHANKS", ButtonRole::Decline},
    {"NO, THANKS", ButtonRole::Decline},
    {"SKIP", ButtonRole::Decline},
    {"LATER", ButtonRole::Decline},
    {"REVIVE", ButtonRole::Advert},
    {"RVButton", ButtonRole::Advert},
    {"WATCH", ButtonRole::Advert},
    {"ADVERT", ButtonRole::Advert},
    {"RewardedAd", ButtonRole::Advert},
    {"BlankCard", ButtonRole::Advert},
    {"AcceptButton", ButtonRole::Advert},
    {"Card", ButtonRole::Card},
    {"PowerUp", ButtonRole::Card},
    {"ChallengeButton", ButtonRole::Duel},
    {"DuelsButton", ButtonRole::Duels},
    {"MissionsButton", ButtonRole::Missions},
    {"CLAIM", ButtonRole::Claim},
    {"DamageUpgrade", ButtonRole::Upgrade},
    {"HealthUpgrade", ButtonRole::Upgrade},
    {"NEXT", ButtonRole::LeadsOn},
    {"CONTINUE", ButtonRole::LeadsOn},
    {"RESTART", ButtonRole::LeadsOn},
    {"RETRY", ButtonRole::LeadsOn},
    {"TRY AGAIN", ButtonRole::LeadsOn},
    {"COLLECT", ButtonRole::LeadsOn},
    {"CLOSE", ButtonRole::LeadsOn},
    {"OK", ButtonRole::LeadsOn},
    {"Settings", ButtonRole::Avoid},
    {"Pause", ButtonRole::Avoid},
    {"Debug", ButtonRole::Avoid},
    {"Privacy", ButtonRole::Avoid},
    {"Social", ButtonRole::Avoid},
    {"Link", ButtonRole::Avoid},
    {"Review", ButtonRole::Avoid},
    {"Weapon", ButtonRole::Avoid},
    {"Hat", ButtonRole::Avoid},
    {"Missions", ButtonRole::Avoid},
    {"Super", ButtonRole::Avoid},
    {"Buy", ButtonRole::Avoid},
    {"Purchase", ButtonRole::Avoid},
}};

// Power-ups by what they do for the fight at hand, best first: health lost does not come back
// between sections, and a disarmed enemy hurts no more. A card named by none comes last.
constexpr std::array<std::string_view, 10> kCardPreference = {
    "HEAL",           "ARMOUR",     "DISARM",     "SHARPEN",   "BIGGER WEAPON",
    "PIERCING PARRY", "BIG HEARTS", "HEART DROP", "BIG HEADS", "GOLD DIGGER"};

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

bool Contains(std::string_view text, std::string_view part) {
  return UpperCase(text).find(UpperCase(part)) != std::string::npos;
}

std::vector<SeenButton> WithRole(std::span<const SeenButton> buttons,
                                 std::span<const ButtonRule> rules, ButtonRole role) {
  std::vector<SeenButton> found;
  for (const SeenButton& button : buttons) {
    if (button.pressable && RoleOf(button, rules) == role) found.push_back(button);
  }
  return found;
}

// The last figure written on a button: an upgrade's price comes after its current value.
std::optional<int> Price(const SeenButton& button) {
  for (auto text = button.texts.rbegin(); text != button.texts.rend(); ++text) {
    if (const std::optional<int> number = LeadingNumber(*text)) return number;
  }
  return std::nullopt;
}

std::size_t CardRank(const SeenButton& card) {
  const auto named = std::ranges::find_if(kCardPreference, [&card](std::string_view name) {
    return UpperCase(card.label).starts_with(name);
  });
  return static_cast<std::size_t>(named - kCardPreference.begin());
}

// The cards of the best kind shown.
std::vector<SeenButton> BestCards(std::vector<SeenButton> cards) {
  if (cards.empty()) return cards;
  const std::size_t best = std::ranges::min(cards | std::views::transform(CardRank));
  std::erase_if(cards, [best](const SeenButton& card) { return CardRank(card) != best; });
  return cards;
}

// The badge a shortcut wears while something behind it waits for the player.
constexpr std::string_view kBadgeMark = "!";

// Whether a press of a button of `role` is worth making now, beyond what its role says.
bool WorthPressing(const SeenButton& button, ButtonRole role, const ButtonPolicy& policy) {
  switch (role) {
    case ButtonRole::Duel:
      return policy.tickets.value_or(0) > 0;
    case ButtonRole::Duels:
      return policy.lookAtDuels;
    case ButtonRole::Missions:
      return std::ranges::find(button.texts, kBadgeMark) != button.texts.end();
    case ButtonRole::Upgrade: {
      const std::optional<int> price = Price(button);
      return price && policy.coins && *price <= *policy.coins;
    }
    default:
      return true;
  }
}

}  // namespace

std::span<const ButtonRule> DefaultButtonRules() {
  return kRules;
}

std::optional<ButtonRole> RoleOf(const SeenButton& button, std::span<const ButtonRule> rules) {
  for (const ButtonRule& rule : rules) {
    if (Contains(button.label, rule.match) || Contains(button.name, rule.match)) return rule.role;
  }
  return std::nullopt;
}

std::optional<SeenButton> ChooseButton(std::span<const SeenButton> buttons,
                                       std::span<const ButtonRule> rules,
                                       const ButtonPolicy& policy, unsigned cardPick) {
  // A greyed-out button is an offer's way out counting down: the offer is not answered yet.
  if (std::ranges::any_of(buttons, [](const SeenButton& b) { return !b.pressable; })) {
    return std::nullopt;
  }
  // A way to decline on screen means what else it offers costs an advert.
  const bool offersCostAdverts = !WithRole(buttons, rules, ButtonRole::Decline).empty();
  std::vector<ButtonRole> order;
  if (offersCostAdverts && !policy.watchAdverts) order = {ButtonRole::Decline};
  if (offersCostAdverts && policy.watchAdverts) order = {ButtonRole::Card, ButtonRole::Advert};
  if (!offersCostAdverts) {
    order = {ButtonRole::Card,  ButtonRole::Duel,     ButtonRole::Upgrade, ButtonRole::Duels,
             ButtonRole::Claim, ButtonRole::Missions, ButtonRole::LeadsOn};
    if (policy.watchAdverts) order.insert(order.begin() + 1, ButtonRole::Advert);
  }
  for (ButtonRole role : order) {
    std::vector<SeenButton> found = WithRole(buttons, rules, role);
    std::erase_if(found, [&](const SeenButton& b) { return !WorthPressing(b, role, policy); });
    if (role == ButtonRole::Card) found = BestCards(std::move(found));
    if (found.empty()) continue;
    const bool pick = role == ButtonRole::Card || role == ButtonRole::Upgrade;
    return pick ? found[cardPick % found.size()] : found.front();
  }
  return std::nullopt;
}

std::optional<SeenButton> FallbackButton(std::span<const SeenButton> buttons,
                                         std::span<const ButtonRule> rules, unsigned attempt) {
  std::vector<SeenButton> candidates;
  for (const SeenButton& button : buttons) {
    if (button.pressable && RoleOf(button, rules) != ButtonRole::Avoid) {
      candidates.push_back(button);
    }
  }
  if (candidates.empty()) return std::nullopt;
  return candidates[attempt % candidates.size()];
}

}  // namespace bot
