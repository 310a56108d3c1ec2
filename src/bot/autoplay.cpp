#include "bot/autoplay.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/trace.h"

namespace bot {
namespace {

constexpr int kButtonCooldownFrames = 30;  // a screen's buttons settle before the next press
constexpr float kFingerStep = 3;           // pixels per frame; only the direction steers
constexpr float kFingerRoam = 160;         // pixels from the press before lifting to re-centre
// A press held this long is lifted and made afresh: a press made while the game was not
// listening (a run between stages) would otherwise never reach it.
constexpr std::int64_t kLongestHoldFrames = 120;
constexpr std::int64_t kOpenTapFrames = 60;  // between taps that start play or a section
constexpr std::int64_t kStuckFrames = 600;   // on one screen before any button is tried
constexpr std::int64_t kFallbackFrames = 90;
constexpr std::int64_t kSettleFrames = 90;  // a changed screen is read this long before a press
// A greyed-out button is waited for this long, then the screen is answered without it.
constexpr std::int64_t kGreyedWaitFrames = 360;
constexpr std::int64_t kGlanceFrames = 15;  // frames between looks at the buttons while steering
constexpr std::int64_t kSearchAfterFrames = 120;  // with no enemy in view before walking about
// Between looks at the duels screen: a ticket comes back only every quarter of an hour.
constexpr std::int64_t kDuelsLookFrames = 5 * 60 * 60;
constexpr std::uint64_t kBotStream = 0x9e3779b97f4a7c15ull;  // keeps the bot's draws its own

std::string ButtonNames(const ScreenView& view) {
  std::string names;
  for (const SeenButton& button : view.buttons) names += button.name + ";";
  return names;
}

void Release(engine::InputFrame& frame) {
  if (frame.pointerDown) frame.pointerReleasedThisFrame = true;
  frame.pointerDown = false;
}

void Press(glm::vec2 at, engine::InputFrame& frame) {
  frame.pointerPosition = at;
  frame.pointerPressedThisFrame = true;
  frame.pointerDown = true;
}

// Shows a button the bot has a use for, so the screen is read before anything else.
bool HasBusinessWith(const ScreenView& view) {
  return std::ranges::any_of(view.buttons, [](const SeenButton& button) {
    const std::optional<ButtonRole> role = RoleOf(button, DefaultButtonRules());
    return role && role != ButtonRole::Avoid;
  });
}

}  // namespace

Autoplay::Autoplay(engine::Engine& engine, AutoplaySettings settings)
    : engine_(engine), settings_(settings), random_(settings.seed ^ kBotStream) {}

void Autoplay::Sample(std::int64_t frameIndex, engine::InputFrame& frame) {
  // While the finger steers, the buttons are glanced at now and then.
  const bool glance = !frame.pointerDown || frameIndex % kGlanceFrames == 0;
  ScreenView view = LookAt(engine_, glance);
  missileWatch_.KeepIncoming(view.missiles, view.fighter, view.fighterTip);
  if (view.interfaceSeen) {
    if (std::string screen = ButtonNames(view); screen != screen_) {
      screen_ = std::move(screen);
      screenSince_ = frameIndex;
    }
  }
  if (tapping_) {
    tapping_ = false;
    Release(frame);
    return;
  }
  if (buttonCooldown_ > 0) --buttonCooldown_;
  // A screen is read before it is pressed: an offer's way to decline may come a moment later.
  const bool settled = frameIndex - screenSince_ >= kSettleFrames;
  if (settled &&
      PressButton(view, frameIndex, frameIndex - screenSince_ >= kGreyedWaitFrames, frame)) {
    return;
  }
  // A press in the play area would start play and close the screen: it is read first, and
  // looked at again after each press (another upgrade may be bought).
  if ((!settled || buttonCooldown_ > 0) && HasBusinessWith(view)) {
    Release(frame);
    return;
  }
  if (view.Fighting() || MissileToMeet(view)) {
    lastFightFrame_ = frameIndex;
    if (view.Fighting()) {
      framesWithoutFoe_ = 0;
      shooterSide_.reset();
    } else {
      // Shot at by an enemy out of view: meet the missile, then go and find the shooter.
      ++framesWithoutFoe_;
      shooterSide_ = ShooterSide(view);
    }
    const std::optional<Swing> swing =
        ChooseSwing(view, frameIndex, settings_.parry ? &blowWatch_ : nullptr);
    Steer(view, swing ? std::optional<glm::vec2>(swing->direction) : std::nullopt, frame);
    return;
  }
  if (TryStuckButton(view, frameIndex, frame)) return;
  if (view.fighterTip && ++framesWithoutFoe_ > kSearchAfterFrames) {
    Steer(view, SearchDirection(frameIndex, shooterSide_), frame);
    return;
  }
  if (frame.pointerDown) {
    Release(frame);
  } else if (view.openArea && frameIndex % kOpenTapFrames == 0) {
    Tap(*view.openArea, frame);
  }
}

bool Autoplay::PressButton(const ScreenView& view, std::int64_t frameIndex, bool pastGreyed,
                           engine::InputFrame& frame) {
  if (buttonCooldown_ > 0) return false;
  std::vector<SeenButton> shown = view.buttons;
  if (pastGreyed) std::erase_if(shown, [](const SeenButton& b) { return !b.pressable; });
  const ButtonPolicy policy{
      .watchAdverts = settings_.watchAdverts,
      .coins = view.NumberShown("CurrencyText"),
      .tickets = view.NumberShown("TicketsText"),
      .lookAtDuels = !duelsLookedAt_ || frameIndex - *duelsLookedAt_ >= kDuelsLookFrames};
  const std::optional<SeenButton> button = ChooseButton(
      shown, DefaultButtonRules(), policy, static_cast<unsigned>(random_.Range(0, 1 << 16)));
  if (!button) return false;
  if (frame.pointerDown) {
    Release(frame);  // lift the steering finger first
    return true;
  }
  if (RoleOf(*button, DefaultButtonRules()) == ButtonRole::Duels) duelsLookedAt_ = frameIndex;
  engine::Trace::Record("AutoplayPress", {{"button", button->name}, {"label", button->label}});
  Tap(button->centre, frame);
  return true;
}

void Autoplay::Steer(const ScreenView& view, std::optional<glm::vec2> direction,
                     engine::InputFrame& frame) {
  if (!frame.pointerDown) {
    if (!view.openArea) return;
    home_ = finger_ = *view.openArea;
    Press(home_, frame);
    heldFrames_ = 0;
    return;
  }
  if (direction) finger_ += *direction * kFingerStep;
  frame.pointerPosition = finger_;
  if (glm::distance(finger_, home_) > kFingerRoam || ++heldFrames_ > kLongestHoldFrames) {
    Release(frame);
  }
}

bool Autoplay::TryStuckButton(const ScreenView& view, std::int64_t frameIndex,
                              engine::InputFrame& frame) {
  if (!view.interfaceSeen) return false;
  const std::int64_t calmSince = std::max(screenSince_, lastFightFrame_);
  if (frameIndex - calmSince < kStuckFrames || frameIndex < nextFallbackFrame_) return false;
  nextFallbackFrame_ = frameIndex + kFallbackFrames;
  const auto button = FallbackButton(view.buttons, DefaultButtonRules(), fallbackAttempt_++);
  if (!button) return false;
  if (frame.pointerDown) {
    Release(frame);
  } else {
    Tap(button->centre, frame);
  }
  return true;
}

void Autoplay::Tap(glm::vec2 at, engine::InputFrame& frame) {
  Press(at, frame);
  tapping_ = true;
  buttonCooldown_ = kButtonCooldownFrames;
}

}  // namespace bot
