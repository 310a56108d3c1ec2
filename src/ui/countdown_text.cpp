/*
 * Formats a time span as a caption, picking the units from its hours and minutes.
 */
#include "ui/countdown_text.h"

namespace game {

std::string CountdownText(std::string_view prefix, engine::TimeSpan left) {
  // One day, two hours and five minutes give 26 hours, read as "26h 5m".
  const int hours = left.days() * 24 + left.hours();
  std::string text(prefix);
  if (hours > 1) return text + std::to_string(hours) + "h " + std::to_string(left.minutes()) + "m";
  if (left.minutes() < 2) return text + std::to_string(left.seconds()) + "s ";
  return text + std::to_string(left.minutes()) + "m " + std::to_string(left.seconds()) + "s";
}

}  // namespace game
