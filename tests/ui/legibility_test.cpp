// Every screen of the game, as a player holding a 540x960 phone at arm's length meets it: no
// text too small to read, no button smaller than a fingertip, none cut by the screen's edge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "progression/power_up_ui.h"
#include "support/game_harness.h"
#include "support/game_picture_test.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_debug.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_lose.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_missions.h"
#include "ui/ui_panel_pvp_popup.h"
#include "ui/ui_panel_settings.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_panel_weapon_unlock.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

// At 540x960: the em of the smallest text, and the shorter side of the smallest button (about
// 10 mm on a phone of that shape).
constexpr float kSmallestTextPixels = 22;
constexpr float kSmallestButtonPixels = 72;
// A light number over the moving scene needs a dark rim to read against a light sky as well.
constexpr float kThinnestNumberOutlinePixels = 2;

float Lightness(engine::Color color) {
  return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Shown(const engine::Component& element) {
  if (!element.enabled() || !element.gameObject().activeInHierarchy()) return false;
  for (const engine::Transform* at = &element.transform(); at; at = at->parent()) {
    const auto* canvas = at->gameObject().GetComponent<engine::Canvas>();
    if (canvas && !canvas->enabled()) return false;
    const auto* group = at->gameObject().GetComponent<engine::CanvasGroup>();
    if (group && group->alpha <= 0) return false;
  }
  return true;
}

// A list the player scrolls brings its items onto the screen: they may stand beyond its edge.
bool InScrolledList(const engine::Transform& transform) {
  for (const engine::Transform* at = transform.parent(); at; at = at->parent()) {
    if (at->gameObject().GetComponent<engine::ScrollRect>()) return true;
  }
  return false;
}

// Window pixels per local unit, up the screen.
float PixelsPerUnit(const engine::Transform& transform) {
  return glm::length(glm::vec3(transform.localToWorld() * glm::vec4(0, 1, 0, 0)));
}

std::string PathOf(const engine::Transform& transform) {
  std::string path = transform.gameObject().name();
  for (const engine::Transform* at = transform.parent(); at; at = at->parent()) {
    path = at->gameObject().name() + "/" + path;
  }
  return path;
}

// What falls short on the screen as it stands, one line each.
std::string Faults(engine::Engine& engine) {
  if (engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>()) ui->LayOutNow();
  std::ostringstream faults;
  for (const engine::Text* text : engine.activeScene().FindObjectsOfType<engine::Text>(true)) {
    if (!Shown(*text) || text->text.empty() || text->color.a <= 0) continue;
    const float pixels = text->fontSize * PixelsPerUnit(text->transform());
    if (pixels + 0.01f < kSmallestTextPixels) {
      faults << "text " << PathOf(text->transform()) << " \"" << text->text << "\" is " << pixels
             << " px\n";
    }
    const bool outlined = text->outlineColor.a >= 0.5f && Lightness(text->outlineColor) < 0.3f &&
                          text->outlineWidth * PixelsPerUnit(text->transform()) + 0.01f >=
                              kThinnestNumberOutlinePixels;
    if (HasDigit(text->text) && Lightness(text->color) > 0.5f && !outlined) {
      faults << "number " << PathOf(text->transform()) << " \"" << text->text
             << "\" has no dark outline\n";
    }
  }
  for (const engine::Button* button :
       engine.activeScene().FindObjectsOfType<engine::Button>(true)) {
    if (!Shown(*button)) continue;
    const engine::UiRect bounds =
        button->gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    const std::string name = "button " + PathOf(button->transform());
    if (std::min(bounds.width, bounds.height) + 0.01f < kSmallestButtonPixels) {
      faults << name << " is " << bounds.width << "x" << bounds.height << " px\n";
    }
    if (InScrolledList(button->transform())) continue;
    if (bounds.x < -0.01f || bounds.y < -0.01f ||
        bounds.x + bounds.width > test_support::GameHarness::kScreenWidth + 0.01f ||
        bounds.y + bounds.height > test_support::GameHarness::kScreenHeight + 0.01f) {
      faults << name << " at " << bounds.x << "," << bounds.y << " " << bounds.width << "x"
             << bounds.height << " leaves the screen\n";
    }
  }
  return faults.str();
}

struct Screen {
  const char* name;
  std::function<void()> open;
  std::function<void()> close;
};
template <class Panel>
Screen PanelScreen(const char* name) {
  return {name, [] { Panel::Open(); }, [] { Panel::Close(); }};
}

// Every screen, in an order a player could meet them from the menu; the menu itself is open
// at the start, and closed before the fight's screens.
std::vector<Screen> Screens() {
  return {
      {"menu", [] {}, [] {}},
      PanelScreen<UIPanelMissions>("missions"),
      PanelScreen<UIPanelDuels>("duels"),
      PanelScreen<UIPanelCustomize>("customisation"),
      PanelScreen<UIPanelPvPPopup>("duel_offer"),
      PanelScreen<UIPanelWeaponUnlock>("weapon_offer"),
      PanelScreen<UIPanelSettings>("settings"),
      PanelScreen<UIPanelDebug>("developer"),
      PanelScreen<UIPanelWin>("win"),
      PanelScreen<UIPanelLose>("lose"),
      {"fight",
       [] {
         UIPanelMenu::Close();
         UIPanelTop::Close();
         UIPanelGame::Open();
       },
       [] {}},
      {"power_up", [] { UIPanelGame::Instance()->PowerUpUI->Show(SelectionType::Free); },
       [] { UIPanelGame::Close(); }},
  };
}

// Opens each screen in turn and lets its animations settle before `look` sees it.
void VisitScreens(test_support::GameHarness& harness,
                  const std::function<void(const std::string&)>& look) {
  harness.Boot();
  harness.StepSeconds(1);
  for (const Screen& screen : Screens()) {
    screen.open();
    harness.StepSeconds(1.5);
    look(screen.name);
    screen.close();
    harness.StepSeconds(0.5);
  }
}

TEST(LegibilityTest, EveryScreenReadsAndEveryButtonTakesAFingertip) {
  test_support::GameHarness harness;
  VisitScreens(harness, [&](const std::string& screen) {
    EXPECT_EQ(Faults(harness.engine()), "") << "on the " << screen << " screen";
  });
}

// The same screens as pictures, for looking at: set RIPOSTE_GAME_SHOTS to a folder.
class LegibilityScreenshots : public test_support::GamePictureTest {};

TEST_F(LegibilityScreenshots, EveryScreen) {
  if (IsSkipped() || HasFatalFailure()) return;
  VisitScreens(*harness_, [&](const std::string& screen) { Shoot("legible_" + screen); });
}

}  // namespace
}  // namespace game
