#pragma once

#include <array>
#include <vector>

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// Sound and vibration switches. The game stands still while it is open.
class UIPanelSettings : public UIPanel<UIPanelSettings> {
 public:
  enum Switch { kVibrate = 0, kSound = 1 };

  engine::Ref<engine::Button> VibrateButton;
  engine::Ref<engine::Button> SoundButton;
  std::vector<engine::Ref<engine::Button>> CloseButtons;
  // By Switch: the pictures of each switch when on and off, and the image showing them.
  std::array<engine::Sprite, 2> OnSprites;
  std::array<engine::Sprite, 2> OffSprites;
  std::array<engine::Ref<engine::Image>, 2> SwitchImages;

  void Init(UIController& uiController) override;

  void RefreshButton();
  void ToggleVibrate();
  void ToggleSound();

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnDisable() override;

 private:
  void ShowSwitch(Switch which, bool on);
};

}  // namespace game
