#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class SocialSdk;
}

namespace game {

// Initialises the process once, from the first scene: the log off, 60 frames per second, the
// saved record loaded, the social SDK started, the launch counted. It survives every load.
class GameInit : public engine::Component {
 public:
  std::shared_ptr<engine::SocialSdk> Social;  // authored by the scene builder

  void Awake() override;
  void Start() override;

 private:
  void InitializeSocialSdk();

  static inline engine::Ref<GameInit> _instance;
};

}  // namespace game
