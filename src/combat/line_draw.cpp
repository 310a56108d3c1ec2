/*
 * Turns pointer input into a trail and into the start of a section. Update idles until ShowPanel
 * sets Active; from then on each frame projects the pointer into the world, a press over the panel
 * may start the section through OnDraw, and a held pointer moves the line. InDrawArea is set at
 * the press and lasts through the stroke, so a finger sliding off the area keeps steering.
 */
#include "combat/line_draw.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

constexpr const char* kDrawPanelTag = "DrawPanel";
constexpr int kParryStep = 2;
constexpr const char* kParryHint = "HIT ENEMY WEAPON TO PARRY";
constexpr float kParryHintFontSize = 30;

}  // namespace

void LineDraw::Start() {
  ClearTrail();
}

void LineDraw::Update() {
  if (Active) HandlePathDrawing();
}

void LineDraw::ShowPanel() {
  // In a power-up room the request is dropped whole, and Active keeps its value.
  if (GameManager::Instance().InPowerUp) return;
  if (DrawPanel) DrawPanel->SetActive(true);
  Active = true;
  if (CanvasGroup) CanvasGroup->alpha = 1;
  if (Line) Line->gameObject().SetActive(true);
}

void LineDraw::HidePanel() {
  Active = false;
  if (CanvasGroup) CanvasGroup->alpha = 0;
  if (Line) Line->gameObject().SetActive(false);
}

void LineDraw::ShowTutorial(int step) {
  if (step == kParryStep && TutorialText) {
    if (auto* text = TutorialText->GetComponent<engine::Text>()) {
      text->text = kParryHint;
      text->fontSize = kParryHintFontSize;
    }
  }
  if (TutorialText) TutorialText->SetActive(true);
  ShowPanel();
  UIPanelMenu::Close();
}

bool LineDraw::IsMouseInDrawArea() {
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!ui) return false;
  const auto top = ui->TopHit(engine::Engine::Current().input().pointerPosition());
  return top && top->gameObject->tag() == kDrawPanelTag;
}

void LineDraw::OnDraw() {
  GameManager& manager = GameManager::Instance();
  // While LevelStarted is set, a press only steers.
  if (manager.LevelStarted) return;
  manager.StartSection();
  // The visible hint doubles as the sign that the tutorial is running.
  if (TutorialText && TutorialText->activeSelf()) {
    TutorialText->SetActive(false);
    GameStateMgr::Instance().SetState(GameStateMgr::GameState);
  }
}

void LineDraw::HandlePathDrawing() {
  const engine::Input& input = engine::Engine::Current().input();
  if (!Line || !Camera) return;
  // The pointer at the line's own distance in front of the trail camera.
  const glm::vec3 lineAt = Line->position();
  // Measured along the camera's forward axis, so sliding across the view does not change it: a
  // line built at kTrailDepth gives 1.
  const float depth =
      glm::dot(lineAt - Camera->transform().position(), Camera->transform().forward());
  const glm::vec2 pointer = input.pointerPosition();
  const glm::vec3 p = Camera->ScreenToWorldPoint(glm::vec3(pointer, depth));

  if (input.pointerPressed()) {
    InDrawArea = IsMouseInDrawArea();
    // Set before every other check: the flag always describes the latest press.
    const GameManager& manager = GameManager::Instance();
    if (!InDrawArea || manager.InPowerUp || manager.InTransition) return;
    OnDraw();
    // Move first, then clear: otherwise a streak would join the last stroke's end to this press.
    Line->SetPosition(p);
    ClearTrail();
  }
  if (input.pointerHeld() && InDrawArea) {
    // A pointer at x 0.8 holds the line at 0.5, and one at y -7.5 holds it at -7.3.
    Line->SetPosition(glm::vec3(std::clamp(p.x, kTrailStrip.minX, kTrailStrip.maxX),
                                std::clamp(p.y, kTrailStrip.minY, kTrailStrip.maxY), p.z));
  }
  if (input.pointerReleased()) ClearTrail();
  // The release test hides the mark in the very frame the finger lifts.
  if (TouchMark)
    TouchMark->SetActive(input.pointerHeld() && !input.pointerReleased() && InDrawArea);
}

void LineDraw::ClearTrail() {
  if (!Line) return;
  if (auto* trail = Line->gameObject().GetComponent<engine::TrailRenderer>()) trail->Clear();
}

}  // namespace game
