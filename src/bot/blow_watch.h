#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "bot/screen_view.h"

namespace bot {

// How a player learns to parry: a star glints on an enemy's blade just before each swing, and
// the swings repeat, so after seeing one land the player knows where and when the next will;
// and every enemy of a kind swings alike. The watch follows the nearest enemy whose blade
// glints, notes where its tip came closest to the fighter after each glint (beside the enemy's
// body, in window pixels) and how long after it, and at the next glint of an enemy of that
// kind, on that side of the fighter, says where to hold the blade to meet that swing.
class BlowWatch {
 public:
  // Where the fighter's tip should be this frame to meet a blow that is coming; empty when
  // none is coming, or none of this kind's has come near the fighter yet.
  [[nodiscard]] std::optional<glm::vec2> Guard(const ScreenView& view, std::int64_t frame);

 private:
  // A swing of the watched enemy since its last glint, or the last whole one of a kind.
  struct Swing {
    glm::vec2 closestOffset{0};  // its tip beside its body, where it came closest to the fighter
    float closestDistance = 1e9f;
    std::int64_t closestAfter = 0;  // frames after the glint began
  };

  // Finds the watched enemy on screen again, or takes the nearest glinting one instead.
  const SeenEnemy* Follow(const ScreenView& view, glm::vec2 fighter);
  void Note(const SeenEnemy& enemy, glm::vec2 fighter, std::int64_t frame);

  // The watched enemy.
  std::string enemy_;          // its name
  std::string kind_;           // its name and its side of the fighter at its last glint
  glm::vec2 body_{0};          // where its body was last seen
  bool glinting_ = false;      // its blade glinted last frame
  std::int64_t glintAt_ = -1;  // the frame its last glint began
  Swing current_;
  bool seenWhole_ = false;  // the watched enemy stood in view every frame since its glint
  // A parried swing stops dead for a moment and then comes on again: its tip stands still
  // beside its body.
  glm::vec2 lastOffset_{0};  // its tip beside its body last frame
  int stillFrames_ = 0;
  std::int64_t stoppedAt_ = -1;  // the frame the swing since the glint was seen to stop
  // The last whole swing seen of each kind: an enemy on the fighter's other side swings the
  // other way round.
  std::map<std::string, Swing> landed_;
};

}  // namespace bot
