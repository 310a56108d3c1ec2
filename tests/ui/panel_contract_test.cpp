/*
 * Checks what the game's panels share and how opening one changes the others: a canvas of their
 * own that starts closed, an Instance that follows a scene reload, pointer hits, pausing, and the
 * menu and top bar making way and coming back. The tests drive panels through their static Open
 * and Close and through buttons' onClick events, then read IsOpen, the engine's time scale and the
 * top bar's canvas group. The last test swaps the fixture's scene for two small panels that count
 * their closes.
 */
#include <vector>

#include "core/ui_controller.h"
#include "platform/ui/canvas.h"
#include "ui/interface_fixture.h"
#include "ui/ui_panel_customize.h"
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

using test_support::InterfaceFixture;

// Holds panel types, not objects, because Instance, Canvas and IsOpen are static members reached
// through the type. ForEach calls the visitor's templated call operator once per type, from left
// to right.
template <class... Panels>
struct PanelList {
  template <class Visit>
  static void ForEach(Visit visit) {
    (visit.template operator()<Panels>(), ...);
  }
};
using AllPanels = PanelList<UIPanelMenu, UIPanelTop, UIPanelGame, UIPanelWin, UIPanelLose,
                            UIPanelSettings, UIPanelMissions, UIPanelDuels, UIPanelPvPPopup,
                            UIPanelCustomize, UIPanelWeaponUnlock>;

using PanelContractTest = InterfaceFixture;

TEST_F(PanelContractTest, EveryPanelIsUnderTheRootOnItsOwnClosedCanvas) {
  AllPanels::ForEach([&]<class Panel>() {
    Panel* panel = Panel::Instance();
    // A failed ASSERT returns from the lambda alone, so the other panels are still visited.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &root->transform());
    EXPECT_EQ(Panel::Canvas.get(), panel->gameObject().template GetComponent<engine::Canvas>());
    EXPECT_FALSE(Panel::IsOpen());
  });
}

TEST_F(PanelContractTest, AfterAReloadEveryInstanceIsTheNewScenesPanel) {
  engine::GameObject* firstRoot = root;
  engine.scenes().Load("GameScene");
  ASSERT_NE(root, firstRoot);
  AllPanels::ForEach([&]<class Panel>() {
    Panel* panel = Panel::Instance();
    ASSERT_NE(panel, nullptr);
    // A stale static pointer would still be non-null, so the destroyed flag and the new parent are
    // checked too.
    EXPECT_FALSE(panel->destroyed());
    EXPECT_EQ(panel->transform().parent(), &root->transform());
  });
}

TEST_F(PanelContractTest, PointerIsOverTheInterfaceOnlyOverElementsOfOpenPanels) {
  UIPanelTop::Open();
  Frame();
  const glm::vec2 settingsButton = CentreOf(*UIPanelTop::Instance()->SettingsButton);
  PointAt(settingsButton);
  EXPECT_TRUE(UIController::IsPointerOverUIObject());
  PointAt(Pixel({0, -200}));  // the open play area
  EXPECT_FALSE(UIController::IsPointerOverUIObject());

  // The pointer goes back over the button, so closing the panel is what changes the answer.
  PointAt(settingsButton);
  UIPanelTop::Close();
  Frame();
  EXPECT_FALSE(UIController::IsPointerOverUIObject());
}

TEST_F(PanelContractTest, TheSettingsButtonOpensTheSettingsAndItsCloseButtonsCloseThem) {
  UIPanelTop::Open();
  UIPanelTop::Instance()->SettingsButton->onClick.Invoke();
  EXPECT_TRUE(UIPanelSettings::IsOpen());
  for (const auto& close : UIPanelSettings::Instance()->CloseButtons) {
    UIPanelSettings::Open();
    close->onClick.Invoke();
    EXPECT_FALSE(UIPanelSettings::IsOpen());
  }
}

TEST_F(PanelContractTest, SettingsPauseTheGameWhileOpen) {
  engine::Time& time = engine.time();
  UIPanelMenu::Open();
  UIPanelSettings::Open();
  EXPECT_EQ(time.timeScale(), 0);
  EXPECT_FALSE(UIPanelMenu::Instance()->gameObject().activeSelf());
  EXPECT_FALSE(UIPanelGame::IsOpen());

  UIPanelSettings::Close();
  EXPECT_EQ(time.timeScale(), 1);
  EXPECT_TRUE(UIPanelMenu::Instance()->gameObject().activeSelf());
  EXPECT_TRUE(UIPanelGame::IsOpen());

  // Disabling the component without Close has to let time run again too, or the game would stay
  // frozen.
  UIPanelSettings::Open();
  UIPanelSettings::Instance()->SetEnabled(false);
  EXPECT_EQ(time.timeScale(), 1);
}

TEST_F(PanelContractTest, MenuScreensTakeTheMenusPlaceAndGiveItBack) {
  UIPanelMenu::Open();
  UIPanelTop::Open();
  engine::CanvasGroup& topGroup = *UIPanelTop::Instance()->GroupContent;

  UIPanelMissions::Open();
  EXPECT_FALSE(UIPanelMenu::IsOpen());
  // Alpha 0 alone would leave invisible buttons that take taps, so raycasts are switched off as
  // well. Missions hides the bar this way; Duels closes it outright.
  EXPECT_EQ(topGroup.alpha, 0);
  EXPECT_FALSE(topGroup.blocksRaycasts);
  UIPanelMissions::Instance()->CloseButtons.front()->onClick.Invoke();
  EXPECT_TRUE(UIPanelMenu::IsOpen());
  EXPECT_EQ(topGroup.alpha, 1);

  UIPanelDuels::Open();
  EXPECT_FALSE(UIPanelMenu::IsOpen());
  EXPECT_FALSE(UIPanelTop::IsOpen());
  UIPanelDuels::Close();
  EXPECT_TRUE(UIPanelMenu::IsOpen());
  EXPECT_TRUE(UIPanelTop::IsOpen());
}

// Two screens of its own, so that a test sees each hook run.
template <int Which>
class RecordingPanel : public UIPanel<RecordingPanel<Which>> {
 public:
  // Each value of Which is a separate type with its own Instance, hence a count per screen.
  int closes = 0;

 protected:
  void OnClose() override { ++closes; }
};

TEST_F(PanelContractTest, ReturnToGameClosesEveryPanelOpenOrNot) {
  engine.scenes().Register("Recording", [](engine::Scene& scene) {
    engine::GameObject& interface = scene.CreateObject("Interface");
    // The braced list creates A before B, so they are children 0 and 1 below.
    for (engine::GameObject* screen : {&scene.CreateObject("A", &interface.transform()),
                                       &scene.CreateObject("B", &interface.transform())}) {
      screen->AddComponent<engine::Canvas>().SetEnabled(false);
    }
    interface.transform().child(0).gameObject().AddComponent<RecordingPanel<0>>();
    interface.transform().child(1).gameObject().AddComponent<RecordingPanel<1>>();
    interface.AddComponent<UIController>();
  });
  engine.scenes().Load("Recording");
  RecordingPanel<0>::Open();

  UIController::ReturnToGame();
  // One close each, though just the first was open: the hook runs on closed panels too.
  EXPECT_EQ(RecordingPanel<0>::Instance()->closes, 1);
  EXPECT_EQ(RecordingPanel<1>::Instance()->closes, 1);
  EXPECT_FALSE(RecordingPanel<0>::IsOpen());
  EXPECT_FALSE(RecordingPanel<1>::IsOpen());
}

}  // namespace
}  // namespace game
