#pragma once
// The finger a test plays against the first enemy: rightward strokes that zigzag down and up,
// lifting the finger between them. The hand keeps to the enemy's side, so the fighter walks up
// to it, and the blade chops at its body.

#include <string>

#include <glm/vec2.hpp>

#include "support/game_harness.h"

namespace test_support {

inline constexpr glm::vec2 kPlayArea{270, 330};

// The game started on the saved `record` and tapped into play.
inline void TapIntoPlay(GameHarness& harness, const std::string& record) {
  harness.WriteSaveFile(record);
  harness.Boot();
  harness.Step(3);
  harness.Tap(kPlayArea);
  harness.Step(2);
}

// A returning player (no tutorial over the menu) on chapter 1, with `moreRecord` (further
// fields of the saved record, each led by a comma), tapped into play.
inline void EnterPlay(GameHarness& harness, const std::string& moreRecord = "") {
  TapIntoPlay(harness, R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":4,"BestChapter":1)" +
                           moreRecord + "}");
}

// A returning player's record that starts at `section` of `chapter`.
inline std::string SaveAtSection(int chapter, int section) {
  return R"({"LaunchCount":3,"CurrentLevel":)" + std::to_string(chapter) + R"(,"CurrentSection":)" +
         std::to_string(section) + R"(,"TotalLevel":)" + std::to_string(chapter + 1) +
         R"(,"BestChapter":)" + std::to_string(chapter) + "}";
}

// Chapter 0's second section, one swordsman, for a returning player.
inline constexpr const char* kFirstSwordsmanRecord =
    R"({"LaunchCount":3,"CurrentSection":1,"TotalLevel":2,"BestChapter":1})";

// Swings until `done` holds or `seconds` of play have passed; whether it came true.
template <class Predicate>
bool SwingUntil(GameHarness& harness, Predicate done, double seconds = 20) {
  glm::vec2 finger = kPlayArea;
  const int frames = static_cast<int>(seconds / GameHarness::kFrameSeconds);
  for (int frame = 0; frame < frames && !done(); ++frame) {
    const int inStroke = frame % 40;
    if (inStroke == 0) {
      finger = {150, 330};
      harness.Press(finger);
    } else if (inStroke < 36) {
      finger += glm::vec2(8, (inStroke / 6) % 2 == 0 ? -12 : 6);
      harness.Move(finger);
    } else if (inStroke == 36) {
      harness.Release();
    }
    harness.Step();
  }
  return done();
}

}  // namespace test_support
