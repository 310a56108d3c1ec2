#pragma once

// The builders of the individual screens, each under the interface root on its own canvas.
// Sort orders stack them: the HUD low, the menu and top bar above it, the end screens and
// the menus' popups above those, settings on top.

#include "data/enums.h"

namespace engine {
class Transform;
}

namespace game {

class CurrentPowerUpIcon;
class CurrentPowerUpUI;
class LevelTrackerUI;
class PowerUpUI;
class UIPanelDuels;

namespace ui {
struct Place;
}

namespace sort_order {
inline constexpr int kDrawingArea = -10;
inline constexpr int kGame = 10;
inline constexpr int kMenu = 20;
inline constexpr int kTop = 30;
inline constexpr int kOutcome = 40;
inline constexpr int kMetaScreen = 50;
inline constexpr int kOffer = 60;
inline constexpr int kSettings = 70;
inline constexpr int kDebug = 80;
inline constexpr int kDebugFinger = 90;
inline constexpr int kSimulatedNotch = 100;
}  // namespace sort_order

void BuildMenuPanel(engine::Transform& root);
void BuildTopPanel(engine::Transform& root, int markerCount);
void BuildGamePanel(engine::Transform& root);
void BuildWinPanel(engine::Transform& root);
void BuildLosePanel(engine::Transform& root, int markerCount);
void BuildSettingsPanel(engine::Transform& root);
// The developer's screen behind the settings' password.
void BuildDebugPanel(engine::Transform& root);
// The touch marker over everything, shown only when switched on from the debug screen.
void BuildDebugFinger(engine::Transform& root);
void BuildMissionsPanel(engine::Transform& root);
void BuildDuelsPanel(engine::Transform& root);
void BuildPvPPopupPanel(engine::Transform& root);
void BuildCustomizePanel(engine::Transform& root);
void BuildWeaponUnlockPanel(engine::Transform& root);

// The marker that tickets are waiting, on the menu's duels button (built before), hidden.
void AddTicketMarker(UIPanelDuels& duels, engine::Transform& root);

// The marker strip with its chapter title; `markerCount` markers, all inactive.
LevelTrackerUI& BuildLevelTracker(engine::Transform& parent, int markerCount,
                                  const ui::Place& place);

// The power-up room's card screen over the whole of `parent`, hidden until a room opens it.
PowerUpUI& BuildPowerUpScreen(engine::Transform& parent);
// One held power-up's badge, hidden until the run counts that type.
CurrentPowerUpIcon& BuildHeldPowerUpIcon(engine::Transform& strip, PowerUpTypes type);
// The row of held power-ups, one hidden icon per type.
CurrentPowerUpUI& BuildPowerUpStrip(engine::Transform& parent, const ui::Place& place);

}  // namespace game
