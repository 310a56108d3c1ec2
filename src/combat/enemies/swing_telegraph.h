#pragma once

#include <limits>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// The glint that tells a player a blow is coming: a small star on the weapon that lights up
// kLeadSeconds before the blow sets out, swells until it does, flashes and fades. It runs on game
// time, so a hit-stop or the slow motion stretches it with the blow it announces. With reduced
// motion it glows and fades without the flash.
class SwingTelegraph : public engine::Component {
 public:
  static constexpr float kLeadSeconds = 0.3f;    // seen this long before the blow
  static constexpr float kFlashSeconds = 0.15f;  // fading after it
  static constexpr float kSize = 0.8f;           // world units across at the peak

  // The next blow sets out `secondsToBlow` from now (0: now); the star shows from kLeadSeconds
  // before it. A blow landing as the next one is announced keeps its flash.
  void Announce(float secondsToBlow);
  // The announced blow comes `seconds` later (its swing was held up).
  void Postpone(float seconds);
  // No blow is coming after all.
  void Cancel();

  // How lit the star is now: 0 (hidden) to 1 (the peak).
  [[nodiscard]] float Brightness() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  // The star, built on the first glint: a round core and two crossed rays.
  void Build();
  void Show(float brightness);

  double nextBlowAt_ = kNone;  // game seconds
  double lastBlowAt_ = -kNone;
  engine::Ref<engine::GameObject> star_;
  engine::Ref<engine::MeshRenderer> core_;
  engine::Ref<engine::MeshRenderer> rays_[2];
};

}  // namespace game
