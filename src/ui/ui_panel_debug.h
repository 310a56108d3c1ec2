#pragma once

#include <string>
#include <vector>

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

// The developer's screen behind the settings' password: what the advert SDK reports (the
// desktop stand-in for the SDK's own test screen) and changes to the saved record.
class UIPanelDebug : public UIPanel<UIPanelDebug> {
 public:
  engine::Ref<engine::Text> StateText;
  engine::Ref<engine::Button> ResetButton;
  engine::Ref<engine::Button> UnlockWeaponsButton;
  engine::Ref<engine::Button> UnlockHatsButton;
  engine::Ref<engine::Button> PreviousChapterButton;
  engine::Ref<engine::Button> NextChapterButton;
  engine::Ref<engine::Button> FingerButton;
  std::vector<engine::Ref<engine::Button>> CloseButtons;

  void Init(UIController& uiController) override;

  // One line per fact: whether the SDK has started, the consent region, the advert loads.
  [[nodiscard]] static std::string DescribeAdSdk();
  // Plays the chapter `step` away from the current one (kept inside the table) from its start.
  void SwitchChapterBy(int step);

 protected:
  void OnOpen() override;

 private:
  void Refresh();
};

}  // namespace game
