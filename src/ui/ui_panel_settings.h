#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "save/feel_settings.h"

namespace game {

// Sound and vibration switches, the player's shake, haptics, motion and palette choices, the
// advert consent form where the law asks for it, and a hidden way into the developer's tools.
// The game stands still while it is open.
class UIPanelSettings : public UIPanel<UIPanelSettings> {
 public:
  enum Switch { kVibrate = 0, kSound = 1 };
  // Taps on the debug button before the password field shows.
  static constexpr int kTapsToReveal = 10;
  static constexpr std::string_view kPrivacyPolicyUrl = "https://riposte.example/privacy";

  engine::Ref<engine::Button> DebugButton;
  engine::Ref<engine::Button> VibrateButton;
  engine::Ref<engine::Button> GDPRButton;
  engine::Ref<engine::Button> SoundButton;
  std::vector<engine::Ref<engine::Button>> CloseButtons;
  // By Switch: the pictures of each switch when on and off, and the image showing them.
  std::array<engine::Sprite, 2> OnSprites;
  std::array<engine::Sprite, 2> OffSprites;
  std::array<engine::Ref<engine::Image>, 2> SwitchImages;
  engine::Ref<engine::InputField> PasswordInput;
  // Each shows its choice on its label; a press moves to the next and stores it at once.
  engine::Ref<engine::Button> ScreenShakeButton;
  engine::Ref<engine::Button> HapticsButton;
  engine::Ref<engine::Button> ReducedMotionButton;
  engine::Ref<engine::Button> ColourBlindPaletteButton;
  int TapCount = 0;
  // The password was accepted during this run: one tap brings the field back.
  static inline bool DebugOpen = false;

  void Init(UIController& uiController) override;

  void RefreshButton();
  void ToggleVibrate();
  void ToggleSound();
  void ShowGDPR();
  void ShowDebugger();
  void CheckPassword(const std::string& value);
  void OpenDebugger();

  void CycleScreenShake();
  void CycleHaptics();
  void ToggleReducedMotion();
  void ToggleColourBlindPalette();
  void RefreshFeel();

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnDisable() override;

 private:
  void ShowSwitch(Switch which, bool on);
  void InitFeel();
  void StoreFeel(const FeelSettings& settings);

  // From the settings asset; empty (nothing opens) when there is none.
  std::string Password;
};

}  // namespace game
