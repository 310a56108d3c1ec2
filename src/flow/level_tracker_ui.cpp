/*
 * Drives the strip from GameManager's events: a level setup lights its markers, a transition start
 * plays the celebration and fades the strip in, and a section start fades it out after a delay.
 * Markers are found by section index, so CurrentSection decides which one flashes, and the one
 * before it is filled as cleared. Flash keeps its looping tween in Flashing so that the next call
 * can stop it, and Animating keeps the delayed fade from hiding a running celebration.
 */
#include "flow/level_tracker_ui.h"

#include <string>

#include "flow/game_manager.h"
#include "platform/engine/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFlashSeconds = 0.35f;
constexpr double kHideDelaySeconds = 1.5;

// The section-complete animation: the strip grows and drops a little while the cleared marker
// pops, then settles back.
constexpr float kZoomScale = 1.5f;
constexpr float kZoomedY = -100;
constexpr float kRestingY = -60;
constexpr float kZoomSeconds = 0.25f;
constexpr float kPopScale = 1.5f;
constexpr float kPopDelaySeconds = 0.35f;
constexpr float kPopSettleSeconds = 0.2f;
constexpr double kCelebrateSeconds = 1.5;

bool MotionReduced() {
  return SaveMgr::Feel().ReducedMotion;
}

// A marker that keeps calling for the eye: blinking between its colour and `colour`, or, under
// reduced motion, holding `colour` steadily.
engine::TweenHandle Blink(engine::Image& marker, const engine::Color& colour) {
  if (MotionReduced()) {
    marker.color = colour;
    return {};
  }
  return engine::TweenColor(marker, colour, kFlashSeconds).SetLoopsYoyo();
}

}  // namespace

void LevelTrackerUI::Init() {
  GameManager& manager = GameManager::Instance();
  subscriptions_.push_back(
      manager.OnLevelSetup.Subscribe([this](const LevelData& level) { Setup(level); }));
  subscriptions_.push_back(manager.OnTransitionStart.Subscribe([this] { CompleteSection(); }));
  subscriptions_.push_back(manager.OnTransitionStart.Subscribe([this] { Show(); }));
  subscriptions_.push_back(manager.OnSectionStart.Subscribe([this] { Hide(); }));
}

void LevelTrackerUI::Setup(const LevelData& level) {
  if (GameManager::PvpMode) {
    gameObject().SetActive(false);
    return;
  }
  // The number comes from the save rather than from `level` and is shown counted from one: a saved
  // 4 reads CHAPTER 5.
  const int chapter = SaveMgr::SaveData ? SaveMgr::SaveData->CurrentLevel : 0;
  if (CurrentLevelText) CurrentLevelText->text = "CHAPTER " + std::to_string(chapter + 1);
  ShowMarkers(level);

  const int current = GameManager::Instance().CurrentSection;
  for (int section = 0; section < current; ++section) {
    if (engine::Image* marker = Marker(section)) FillIn(*marker);
  }
  if (engine::Image* marker = Marker(current)) Flash(*marker);
}

void LevelTrackerUI::FailedSetup() {
  const GameManager& manager = GameManager::Instance();
  ShowMarkers(manager.CurrentLevel);
  // Without this the old flash would go on driving the current marker's colour against the failure
  // colour set below.
  Flashing.Kill();
  // The lost section counts too: CurrentSection 2 marks 0, 1 and 2. These blink handles are not
  // kept, so Flashing cannot stop them later.
  for (int section = 0; section <= manager.CurrentSection; ++section) {
    if (engine::Image* marker = Marker(section)) Blink(*marker, FailedColor);
  }
}

void LevelTrackerUI::Show() {
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 1, kFadeSeconds);
  if (engine::Image* marker = Marker(GameManager::Instance().CurrentSection)) Flash(*marker);
}

void LevelTrackerUI::Hide() {
  // In a duel Setup has switched the strip off, so no fade routine is started on it.
  if (gameObject().activeInHierarchy()) StartRoutine(FadeOutLater());
}

void LevelTrackerUI::CompleteSection() {
  StartRoutine(AnimateSectionComplete());
}

void LevelTrackerUI::Flash(engine::Image& image) {
  Flashing.Kill();
  Flashing = Blink(image, CurrentColor);
}

void LevelTrackerUI::FillIn(engine::Image& image) {
  image.color = CompletedColor;
}

int LevelTrackerUI::markerCount() const {
  return ProgressParent ? ProgressParent->childCount() : 0;
}

engine::Image* LevelTrackerUI::Marker(int section) const {
  // A missing ProgressParent counts as zero markers, so this check also guards the dereference
  // below; the -1 asked for when CurrentSection is 0 gives null as well.
  if (section < 0 || section >= markerCount()) return nullptr;
  return ProgressParent->child(section).gameObject().GetComponent<engine::Image>();
}

void LevelTrackerUI::ShowMarkers(const LevelData& level) {
  const int sections = static_cast<int>(level.Sections.size());
  if (sections > markerCount()) {
    engine::Log::Warning("[LevelTrackerUI] The marker strip holds " +
                         std::to_string(markerCount()) + " markers for a chapter of " +
                         std::to_string(sections) + " sections");
  }
  // Sections beyond the strip get no marker, and markers beyond the chapter are left as they are,
  // not switched off.
  for (int section = 0; section < sections && section < markerCount(); ++section) {
    engine::Transform& marker = ProgressParent->child(section);
    marker.gameObject().SetActive(true);
    if (level.Sections[section].Stage != StageType::PowerUp) continue;
    if (marker.childCount() > 0) marker.child(0).gameObject().SetActive(true);
    if (auto* rect = marker.gameObject().GetComponent<engine::RectTransform>()) {
      rect->SetSize(kPowerUpMarkerSize);
    }
  }
}

engine::Routine LevelTrackerUI::FadeOutLater() {
  co_await engine::WaitSeconds(kHideDelaySeconds);
  // Checked after the wait, so a celebration running by then keeps the strip up; the fade is then
  // dropped, not postponed.
  if (!Animating && CanvasGroup) engine::TweenFade(*CanvasGroup, 0, kFadeSeconds);
}

// Under reduced motion the strip and the cleared marker stay put: the marker only fills in, at
// the same moment, and the strip is held up for as long.
engine::Routine LevelTrackerUI::AnimateSectionComplete() {
  Animating = true;
  // Read once, so a strip that grew is also settled back if the choice changes during the waits.
  const bool moving = !MotionReduced();
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (moving) {
    engine::TweenScale(transform(), kZoomScale, kZoomSeconds);
    if (rect) engine::TweenAnchoredY(*rect, kZoomedY, kZoomSeconds);
  }
  co_await engine::WaitSeconds(kZoomSeconds);

  if (engine::Image* cleared = Marker(GameManager::Instance().CurrentSection - 1)) {
    cleared->color = CompletedColor;
    if (moving) {
      // The marker jumps to scale 1.5, holds for 0.35 seconds and shrinks in 0.2, so it is done at
      // 0.55, within the 1.5-second wait.
      cleared->transform().SetLocalScale({kPopScale, kPopScale, 1});
      engine::TweenScale(cleared->transform(), 1, kPopSettleSeconds).SetDelay(kPopDelaySeconds);
    }
  }
  co_await engine::WaitSeconds(kCelebrateSeconds);

  if (moving) {
    engine::TweenScale(transform(), 1, kZoomSeconds);
    if (rect) engine::TweenAnchoredY(*rect, kRestingY, kZoomSeconds);
  }
  Animating = false;
}

}  // namespace game
