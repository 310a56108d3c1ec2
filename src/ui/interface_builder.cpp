/*
 * Assembles the whole game interface under one root object. The drawing layer comes first, then
 * the panels, then the components on the root that work across them. The chapter tables are read
 * once, to size the level trackers of the top and lose panels. The caller gets back the root and
 * the parent for the drawing area.
 */
#include "ui/interface_builder.h"

#include <algorithm>

#include "core/ui_controller.h"
#include "data/db_mgr.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "ui/build/panel_builders.h"
#include "ui/pressable_buttons_trace.h"
#include "ui/save_failure_notice.h"
#include "ui/simulated_notch.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

// Chapters of 3, 5 and 4 sections give 5. With no content the result is 0 and the interface is
// still built, only without markers.
int LongestChapter() {
  if (!DbMgr::Exists() || !DbMgr::Instance().Content) {
    engine::Log::Warning("[Interface] No content in DbMgr: the level tracker has no markers");
    return 0;
  }
  std::size_t longest = 0;
  for (const LevelData& chapter : DbMgr::Instance().Tables().LevelDb.Data) {
    longest = std::max(longest, chapter.Sections.size());
  }
  return static_cast<int>(longest);
}

engine::Transform& BuildDrawingLayer(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("DrawingAreaCanvas", root, sort_order::kDrawingArea);
  // The panels wait for a game state to open them; this layer has to be open from the start.
  canvas.SetEnabled(true);
  return canvas.transform();
}

}  // namespace

Interface BuildInterface(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Interface");
  engine::Transform& screens = root.transform();
  engine::Transform& drawingArea = BuildDrawingLayer(screens);

  const int markers = LongestChapter();
  BuildMenuPanel(screens);
  BuildTopPanel(screens, markers);
  BuildGamePanel(screens);
  BuildWinPanel(screens);
  BuildLosePanel(screens, markers);
  BuildSettingsPanel(screens);
  BuildMissionsPanel(screens);
  BuildDuelsPanel(screens);
  BuildPvPPopupPanel(screens);
  BuildCustomizePanel(screens);
  BuildWeaponUnlockPanel(screens);
  BuildSaveFailureNotice(screens);
  BuildDebugPanel(screens);
  BuildDebugFinger(screens);
  BuildSimulatedNotch(screens, sort_order::kSimulatedNotch);

  root.AddComponent<PressableButtonsTrace>();
  // Last: outside a scene being built it wakes at once, and must find every panel then.
  root.AddComponent<UIController>();
  // Both members are references to objects made in the scene, so the result must not be used after
  // they are destroyed.
  return {root, drawingArea};
}

}  // namespace game
