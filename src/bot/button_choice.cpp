#include "bot/button_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace bot {
namespace {

// Labels are matched as written on screen, object names as the interface names them; both
// without regard to case. Earlier rows win.
constexpr std::array<ButtonRule, 36> kRules = {{
    {"NO THANKS", ButtonRole::Decline},  {"NOTHANKS", ButtonRole::Decline},
    {"NO, THANKS", ButtonRole::Decline}, {"SKIP", ButtonRole::Decline},
    {"LATER", ButtonRole::Decline},      {"REVIVE", ButtonRole::Advert},
    {"RVButton", ButtonRole::Advert},    {"WATCH", ButtonRole::Advert},
    {"ADVERT", ButtonRole::Advert},      {"RewardedAd", ButtonRole::Advert},
    {"BlankCard", ButtonRole::Advert},   {"Card", ButtonRole::Card},
    {"PowerUp", ButtonRole::Card},       {"NEXT", ButtonRole::LeadsOn},
    {"CONTINUE", ButtonRole::LeadsOn},   {"RESTART", ButtonRole::LeadsOn},
    {"RETRY", ButtonRole::LeadsOn},      {"TRY AGAIN", ButtonRole::LeadsOn},
    {"CLAIM", ButtonRole::LeadsOn},      {"COLLECT", ButtonRole::LeadsOn},
    {"CLOSE", ButtonRole::LeadsOn},      {"OK", ButtonRole::LeadsOn},
    {"Settings", ButtonRole::Avoid},     {"Pause", ButtonRole::Avoid},
    {"Debug", ButtonRole::Avoid},        {"Privacy", ButtonRole::Avoid},
    {"Social", ButtonRole::Avoid},       {"Link", ButtonRole::Avoid},
    {"Review", ButtonRole::Avoid},       {"Weapon", ButtonRole::Avoid},
    {"Hat", ButtonRole::Avoid},          {"Missions", ButtonRole::Avoid},
    {"Duels", ButtonRole::Avoid},        {"Super", ButtonRole::Avoid},
    {"Buy", ButtonRole::Avoid},          {"Purchase", ButtonRole::Avoid},
}};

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
  if (!offersCostAdverts && !policy.watchAdverts) order = {ButtonRole::Card, ButtonRole::LeadsOn};
  if (!offersCostAdverts && policy.watchAdverts) {
    order = {ButtonRole::Card, ButtonRole::Advert, ButtonRole::LeadsOn};
  }
  for (ButtonRole role : order) {
    const std::vector<SeenButton> found = WithRole(buttons, rules, role);
    if (found.empty()) continue;
    return role == ButtonRole::Card ? found[cardPick % found.size()] : found.front();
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
