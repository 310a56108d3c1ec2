#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "bot/button_choice.h"
#include "bot/fight_tactics.h"
#include "bot/missile_watch.h"
#include "bot/screen_view.h"
#include "platform/engine/random.h"
#include "platform/input/input.h"

namespace engine {
class Engine;
}

namespace bot {

struct AutoplaySettings {
  std::uint64_t seed = 1;     // the bot's own choices (which card); the game's draws are apart
  bool watchAdverts = false;  // watch advert offers instead of declining them
  // Meet the blows seen announced with the blade. Off by default: each guard costs a strike,
  // and as parries work today the bot then takes more blows and wins fewer chapters.
  bool parry = false;
};

// The bot's finger: each frame it looks at the screen as a player sees it and answers with the
// pointer, in window pixels, exactly as a hand on the glass would: taps on buttons and on the
// open play area, and during a fight a press in the play area dragged toward where the weapon
// should go. It never touches the game's objects and never draws from the game's random
// source, so a run it plays can be recorded and replayed without it.
class Autoplay final : public engine::InputSource {
 public:
  Autoplay(engine::Engine& engine, AutoplaySettings settings);

  void Sample(std::int64_t frameIndex, engine::InputFrame& frame) override;

 private:
  // `pastGreyed`: the screen has been waited on long enough to answer it without its
  // greyed-out buttons.
  bool PressButton(const ScreenView& view, std::int64_t frameIndex, bool pastGreyed,
                   engine::InputFrame& frame);
  // Holds a press in the open play area and drags it along `direction`, lifting to re-centre.
  void Steer(const ScreenView& view, std::optional<glm::vec2> direction, engine::InputFrame& frame);
  // After a long time on one screen, tries its buttons in turn.
  bool TryStuckButton(const ScreenView& view, std::int64_t frameIndex, engine::InputFrame& frame);
  void Tap(glm::vec2 at, engine::InputFrame& frame);

  engine::Engine& engine_;
  AutoplaySettings settings_;
  engine::Random random_;
  bool tapping_ = false;             // pressed for a tap last frame: lift now
  int buttonCooldown_ = 0;           // frames until the next button press
  glm::vec2 home_{0};                // where the steering press began
  glm::vec2 finger_{0};              // where the steering finger is
  std::int64_t heldFrames_ = 0;      // since the steering press began
  std::string screen_;               // the names of the buttons shown, to tell when nothing changes
  std::int64_t screenSince_ = 0;     // the frame the shown buttons last changed
  std::int64_t lastFightFrame_ = 0;  // the last frame an enemy was in view
  std::int64_t nextFallbackFrame_ = 0;
  std::int64_t framesWithoutFoe_ = 0;
  std::optional<float> shooterSide_;  // where missiles came from with no enemy in view: +1 right
  unsigned fallbackAttempt_ = 0;
  std::optional<std::int64_t> duelsLookedAt_;  // the frame the duels screen was last opened
  BlowWatch blowWatch_;
  MissileWatch missileWatch_;
};

}  // namespace bot
