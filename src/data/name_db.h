#pragma once

#include <string>
#include <vector>

#include "platform/engine/random.h"

namespace game {

// Invented opponent names for duels, one per line of the authored text.
struct NameDb {
  std::string NameText;
  std::vector<std::string> Data;  // empty until ParseData()

  // Splits NameText at every line feed, keeping empty pieces; a carriage return before a line
  // feed stays part of the name (the content check keeps both out of the shipped file).
  void ParseData();
  // A name at a uniformly drawn position; Data must not be empty.
  const std::string& GetRandom(engine::Random& random = engine::Random::Shared()) const;
};

}  // namespace game
