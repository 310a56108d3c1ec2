// The settings panel's shake, haptics, motion and palette choices.
#include <string>
#include <string_view>

#include "combat/enemies/enemy_archer.h"
#include "flow/scenery_motion.h"
#include "platform/engine/engine.h"
#include "save/save_mgr.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

// One press steps Off to Low, Low to Full and Full back to Off, so three presses return to the
// start.
FeelLevel NextLevel(FeelLevel level) {
  switch (level) {
    case FeelLevel::Off:
      return FeelLevel::Low;
    case FeelLevel::Low:
      return FeelLevel::Full;
    case FeelLevel::Full:
      return FeelLevel::Off;
  }
  // Reached only by a value outside the three levels. LevelName shows such a value as FULL, and a
  // press then stores a real Full.
  return FeelLevel::Full;
}

std::string_view LevelName(FeelLevel level) {
  switch (level) {
    case FeelLevel::Off:
      return "OFF";
    case FeelLevel::Low:
      return "LOW";
    case FeelLevel::Full:
      return "FULL";
  }
  return "FULL";
}

std::string_view SwitchName(bool on) {
  return on ? "ON" : "OFF";
}

void ShowChoice(const engine::Ref<engine::Button>& button, std::string_view choice) {
  if (button) ui::ButtonLabel(*button).text = std::string(choice);
}

// Bars and archers already on the stage take the new palette at once.
void ShowPaletteOnStage() {
  const engine::Scene& scene = engine::Engine::Current().activeScene();
  for (UIHealthbar* bar : scene.FindObjectsOfType<UIHealthbar>(true)) bar->ShowPalette();
  for (EnemyArcher* archer : scene.FindObjectsOfType<EnemyArcher>()) archer->ShowPalette();
}

}  // namespace

// Only the press handlers are added here; the labels are filled by RefreshFeel when the panel
// opens.
void UIPanelSettings::InitFeel() {
  if (ScreenShakeButton) ScreenShakeButton->onClick.Add([this] { CycleScreenShake(); });
  if (HapticsButton) HapticsButton->onClick.Add([this] { CycleHaptics(); });
  if (ReducedMotionButton) ReducedMotionButton->onClick.Add([this] { ToggleReducedMotion(); });
  if (ColourBlindPaletteButton) {
    ColourBlindPaletteButton->onClick.Add([this] { ToggleColourBlindPalette(); });
  }
}

void UIPanelSettings::CycleScreenShake() {
  // A copy is changed and then stored whole, so the other choices pass through as they were.
  FeelSettings settings = SaveMgr::Feel();
  settings.ScreenShake = NextLevel(settings.ScreenShake);
  StoreFeel(settings);
}

void UIPanelSettings::CycleHaptics() {
  FeelSettings settings = SaveMgr::Feel();
  settings.Haptics = NextLevel(settings.Haptics);
  StoreFeel(settings);
}

void UIPanelSettings::ToggleReducedMotion() {
  FeelSettings settings = SaveMgr::Feel();
  settings.ReducedMotion = !settings.ReducedMotion;
  // Stored first, because ApplyMotionChoiceToScenery is not handed the new choice as an argument.
  StoreFeel(settings);
  ApplyMotionChoiceToScenery();
}

void UIPanelSettings::ToggleColourBlindPalette() {
  FeelSettings settings = SaveMgr::Feel();
  settings.ColourBlindPalette = !settings.ColourBlindPalette;
  // Stored before the stage is redrawn, since the ShowPalette calls are not told which palette to
  // use.
  StoreFeel(settings);
  ShowPaletteOnStage();
}

void UIPanelSettings::RefreshFeel() {
  const FeelSettings& settings = SaveMgr::Feel();
  ShowChoice(ScreenShakeButton, LevelName(settings.ScreenShake));
  ShowChoice(HapticsButton, LevelName(settings.Haptics));
  ShowChoice(ReducedMotionButton, SwitchName(settings.ReducedMotion));
  ShowChoice(ColourBlindPaletteButton, SwitchName(settings.ColourBlindPalette));
}

// The shared last step of the four choice buttons. RefreshFeel takes the labels from SaveMgr::Feel
// and not from the argument, so they show what is held there, and SetFeel has to come first.
void UIPanelSettings::StoreFeel(const FeelSettings& settings) {
  SaveMgr::SetFeel(settings);
  RefreshFeel();
}

}  // namespace game
