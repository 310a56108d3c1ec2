/*
 * Polls the save manager every frame and shows or hides one line of text to match, on a canvas
 * that the builder makes for it.
 */
#include "ui/save_failure_notice.h"

#include "platform/engine/game_object.h"
#include "save/save_mgr.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

// Above the settings screen, the highest panel.
constexpr int kNoticeSortOrder = 90;

}  // namespace

void SaveFailureNotice::Update() {
  const bool failed = SaveMgr::SaveFailure().has_value();
  if (Line && Line->activeSelf() != failed) Line->SetActive(failed);
}

void BuildSaveFailureNotice(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("SaveFailureCanvas", root, kNoticeSortOrder);
  canvas.SetEnabled(true);
  engine::Text& line = ui::Label(
      "SaveFailureNotice", canvas.transform(), SaveFailureNotice::kText, {900, 60},
      {{0.5f, 0}, {0, 24}}, {.fontSize = 44, .color = ui::palette::kYellow, .outlineWidth = 4});
  line.gameObject().SetActive(false);
  // The component sits on the canvas object, which is not switched off with the line, so the check
  // does not depend on the object it hides.
  canvas.gameObject().AddComponent<SaveFailureNotice>().Line = &line.gameObject();
}

}  // namespace game
