#pragma once

#include <memory>
#include <string>

#include "platform/engine/async_operation.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The first scene's loading screen: loads "GameScene" in the background and shows how far it
// has got, as a bar and a percentage.
class SplashController : public engine::Component {
 public:
  static constexpr const char* kGameScene = "GameScene";
  // A scene load reports this much progress once it is loaded, before it replaces the scene.
  static constexpr float kLoadedProgress = 0.9f;

  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Image> ProgressFill;

  // How full the bar is for a load's progress: full once the scene is loaded.
  [[nodiscard]] static float ShownFraction(float loadProgress);
  // "33.3333%", "100%": up to seven significant digits, no trailing zeros.
  [[nodiscard]] static std::string PercentText(float fraction);

 protected:
  void Start() override;

 private:
  engine::Routine LoadGameScene();
  void ShowProgress(float fraction);
};

}  // namespace game
