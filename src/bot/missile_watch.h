#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "bot/screen_view.h"

namespace bot {

// Tells the arrows and bombs coming at the fighter from those already met: a deflected arrow
// tumbling at the fighter's feet is no threat, and a player chasing it never reaches the archer.
class MissileWatch {
 public:
  // Keeps in `missiles` those nearer the fighter than where they were seen a frame ago, and
  // those seen for the first time; remembers where all of them were for the next frame.
  void KeepIncoming(std::vector<SeenThing>& missiles, std::optional<glm::vec2> fighter);

 private:
  std::vector<glm::vec2> before_;
};

}  // namespace bot
