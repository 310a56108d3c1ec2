/*
 * Checks the trace that lets a script follow the interface: panels opening and closing, and lists
 * of the buttons on show. Tests bring up the lose or win screen through the manager, step the
 * harness, then filter the captured JSON lines by event name. Button checks read the newest list,
 * so the time stepped beforehand decides which list they see.
 */
#include <algorithm>

#include "flow/run_outcome_fixture.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

class InterfaceTraceTest : public RunOutcomeTest {
 protected:
  std::vector<nlohmann::ordered_json> Lines(const std::string& event) {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& line : trace.lines()) {
      if (line["event"] == event) found.push_back(line);
    }
    return found;
  }
  // True if such a line was recorded at any time since the capture began, so it does not tell
  // whether the panel is open now.
  bool HasPanelLine(const std::string& event, const std::string& panel) {
    const auto lines = Lines(event);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line["panel"] == panel; });
  }
  // The latest listed button named `name`, or null.
  nlohmann::ordered_json LatestButton(const std::string& name) {
    const auto lines = Lines("Buttons");
    // A null pointer converts to a JSON null, which callers test with is_null() before they read
    // any field.
    if (lines.empty()) return nullptr;
    for (const auto& button : lines.back()["buttons"]) {
      if (button["name"] == name) return button;
    }
    return nullptr;
  }
};

TEST_F(InterfaceTraceTest, PanelsOpeningAndClosingAreRecordedByTheirClassNames) {
  EXPECT_TRUE(HasPanelLine("PanelOpened", "UIPanelMenu"));
  EXPECT_TRUE(HasPanelLine("PanelOpened", "UIPanelTop"));
  EXPECT_TRUE(HasPanelLine("PanelClosed", "UIPanelMenu"));  // a new player's tutorial
  UIPanelTop::Open();
  manager().Lose();
  harness.StepSeconds(3);
  EXPECT_TRUE(HasPanelLine("PanelOpened", "UIPanelLose"));
  const auto opened = Lines("PanelOpened");
  EXPECT_EQ(std::count_if(opened.begin(), opened.end(),
                          [](const auto& line) { return line["panel"] == "UIPanelTop"; }),
            1);  // opening an open panel opens nothing
}

TEST_F(InterfaceTraceTest, ButtonsAreListedWhenTheyChangeWithLabelsAndWindowRectangles) {
  manager().Lose();
  // Just past the 2.5 s wait of the end state, so the lose screen is up but its restart button is
  // not.
  harness.StepSeconds(2.6);
  const nlohmann::ordered_json revive = LatestButton("ContinueButton");
  ASSERT_FALSE(revive.is_null());
  EXPECT_EQ(revive["label"], "REVIVE");
  EXPECT_TRUE(LatestButton("RestartButton").is_null());  // not for a second yet
  const auto rect = revive["rect"];
  ASSERT_EQ(rect.size(), 4u);
  EXPECT_GT(rect[2].get<int>(), 0);
  // The rectangle is x, y, width, height; its right edge may be at most 540.
  EXPECT_LT(rect[0].get<int>() + rect[2].get<int>(), 541);

  const std::size_t lists = Lines("Buttons").size();
  harness.StepSeconds(0.5);
  EXPECT_EQ(Lines("Buttons").size(), lists);  // nothing changed, nothing recorded
  // Now 3.7 s after the loss, which is more than a second after the screen appeared.
  harness.StepSeconds(0.6);
  const nlohmann::ordered_json restart = LatestButton("RestartButton");
  ASSERT_FALSE(restart.is_null());

  // A script presses what the trace lists, in window pixels from the bottom-left.
  const auto at = restart["rect"];
  // Taps the centre, the corner plus half the size. The saved attempt count then proves that the
  // traced rectangle really hits the button.
  harness.Tap(
      {at[0].get<float>() + at[2].get<float>() / 2, at[1].get<float>() + at[3].get<float>() / 2});
  EXPECT_EQ(harness.save().Attempts, 1);
}

TEST_F(InterfaceTraceTest, AButtonBehindAnOpenScreenIsNotListed) {
  harness.Step();  // a list is recorded once it has held still for a frame
  ASSERT_FALSE(LatestButton("SettingsButton").is_null());
  manager().Lose();
  harness.StepSeconds(3);
  EXPECT_TRUE(LatestButton("SettingsButton").is_null());  // under the lose screen's shade
}

TEST_F(InterfaceTraceTest, AButtonPoppingInIsListedOnceAtItsFinalSize) {
  // Marks every weapon in the table as unlocked, so the win has no new one left to unlock.
  harness.save().UnlockedWeapons.clear();
  for (const auto& weapon : harness.session().content().Tables.WeaponDb.Data) {
    harness.save().UnlockedWeapons.push_back(weapon.Type);
  }
  manager().Win();
  harness.StepSeconds(2.5 + 4.2);
  // Counts over all recorded lists rather than the latest, since a list recorded while the button
  // was still growing would add a second hit.
  int listings = 0;
  for (const auto& line : Lines("Buttons")) {
    for (const auto& button : line["buttons"]) listings += button["name"] == "NextButton";
  }
  EXPECT_EQ(listings, 1);
  EXPECT_EQ(LatestButton("NextButton")["rect"][2], 260);  // 520 layout units, half-size window
}

}  // namespace
}  // namespace game
