/*
 * Puts the engine's state and then the game's statics back to their starting values, so tests do
 * not depend on their order. GameHarness calls it at both ends of its life, and the initialiser at
 * the bottom registers it around every test. A mutable static added to the game needs a line here,
 * or its value carries over.
 */
#include "support/process_state.h"

#include <type_traits>

#include "combat/line_draw.h"
#include "core/remembered_instances.h"
#include "data/config.h"
#include "data/sdk_settings.h"
#include "flow/game_manager.h"
#include "save/save_mgr.h"
#include "ui/debugger_setup.h"
#include "ui/ui_panel_settings.h"

namespace test_support {

void ResetProcessState() {
  ResetEngineState();
  game::GameManager::PvpMode = false;
  game::GameManager::PvpName.clear();
  game::GameManager::PvpHat = 0;
  game::GameManager::PvpWeapon = 0;
  game::GameManager::PvpReward = 0;
  game::GameManager::PvpChallenge = false;
  game::GameManager::SuperWeapon = false;
  game::GameManager::NewBest = false;
  game::LineDraw::InDrawArea = false;
  game::UIPanelSettings::DebugOpen = false;
  game::DebuggerSetup::Init = false;
  game::SaveMgr::Unbind();
  game::SDKSettings::Settings.reset();
  // Compiled in and never changed; should that change, it needs resetting here.
  static_assert(std::is_const_v<decltype(game::ConfigManager::Configs)>);
  game::RememberedInstances::ForgetAll();
}

namespace {
// Only the initialiser's side effect matters: it registers the reset before main runs, and the
// value is not read.
[[maybe_unused]] const bool kResetAroundEveryGameTest = ResetAroundEveryTest(&ResetProcessState);
}  // namespace

}  // namespace test_support
