/*
 * Builds the splash screen from back to front: later siblings are drawn over earlier ones, so the
 * backdrop and glow come first and the title after the emblem. The controller is added to the
 * canvas object and given the two elements that show progress, the bar's fill and the percentage
 * text. It is returned with both already set.
 */
#include "ui/splash_interface_builder.h"

#include "flow/splash_controller.h"
#include "platform/engine/scene.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// Two crossed blades behind the title.
void AddEmblem(engine::Transform& screen) {
  // Both blades share one centre, 330 above the middle of the screen, so turning them 35 degrees
  // either way makes them cross there.
  for (const float angle : {35.0f, -35.0f}) {
    engine::Image& blade = ui::Card("Blade", screen, {46, 560}, {{0.5f, 0.5f}, {0, 330}},
                                    engine::ColorFromRgb(0xdfe6ff), 23);
    blade.transform().SetLocalEulerAngles({0, 0, angle});
    blade.raycastTarget = false;
  }
  ui::Icon("Guard", screen, SpriteShape::kCircle, {150, 150}, {{0.5f, 0.5f}, {0, 330}},
           palette::kYellow);
}

}  // namespace

SplashController& BuildSplashInterface(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("SplashInterface");
  engine::Canvas& canvas = ui::ScreenCanvas("SplashCanvas", root.transform(), 0);
  canvas.SetEnabled(true);
  engine::Transform& screen = canvas.transform();
  ui::Backdrop(screen, engine::ColorFromRgb(0x2b2f7a));
  ui::Icon("Glow", screen, SpriteShape::kCircle, {1500, 1500}, {{0.5f, 0.5f}, {0, 300}},
           engine::WithAlpha(engine::ColorFromRgb(0x5a62e0), 0.55f));
  AddEmblem(screen);
  ui::Label("Title", screen, "RIPOSTE", {1000, 260}, {{0.5f, 0.5f}, {0, 20}},
            {.fontSize = 200, .color = palette::kYellow, .outlineWidth = 16});
  ui::Label("Tagline", screen, "PARRY. STRIKE. WIN.", {1000, 100}, {{0.5f, 0.5f}, {0, -140}},
            {.fontSize = 60});

  auto& splash = canvas.gameObject().AddComponent<SplashController>();
  // Bar returns the fill, not the track. The track spans 300 to 380 above the bottom edge, and the
  // percentage box starts at 400.
  engine::Image& fill =
      ui::Bar("ProgressBar", screen, {760, 80}, {{0.5f, 0}, {0, 300}}, palette::kGreen);
  fill.fillAmount = 0;
  splash.ProgressFill = &fill;
  splash.ProgressText =
      &ui::Label("ProgressText", screen, "0%", {600, 100}, {{0.5f, 0}, {0, 400}}, {.fontSize = 64});
  ui::Label("Loading", screen, "LOADING", {600, 80}, {{0.5f, 0}, {0, 200}},
            {.fontSize = 44, .color = engine::WithAlpha(engine::colors::kWhite, 0.8f)});
  return splash;
}

}  // namespace game
