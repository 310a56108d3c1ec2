#pragma once

#include <vector>

#include "data/records.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The strip of section markers at the top of the screen: cleared sections filled, the current
// one flashing, power-up rooms narrower with an icon. It shows while the fighter travels
// between fights and fades out once a section is under way; after a loss it flashes the
// sections reached in the failure colour.
class LevelTrackerUI : public engine::Component {
 public:
  // A power-up room's marker, in the strip's local units.
  static constexpr glm::vec2 kPowerUpMarkerSize{8.7f, 10.0f};

  engine::Ref<engine::CanvasGroup> CanvasGroup;
  // Its children are the markers, in section order: each an image whose first child is the
  // power-up icon. There must be as many as the longest chapter has sections.
  engine::Ref<engine::Transform> ProgressParent;
  engine::Ref<engine::Text> CurrentLevelText;
  engine::Color CurrentColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  engine::Color CompletedColor{0, 1, 0, 1};
  engine::Color FailedColor{1, 0, 0, 1};
  engine::TweenHandle Flashing;
  bool Animating = false;

  // Follows the level flow; the top bar calls it from its own Init.
  void Init();

  void Setup(const LevelData& level);
  // The look of the lose screen.
  void FailedSetup();
  void Show();
  void Hide();
  void CompleteSection();
  void Flash(engine::Image& image);
  void FillIn(engine::Image& image);

 private:
  [[nodiscard]] int markerCount() const;
  // Null past the end of the strip.
  [[nodiscard]] engine::Image* Marker(int section) const;
  void ShowMarkers(const LevelData& level);

  engine::Routine FadeOutLater();
  engine::Routine AnimateSectionComplete();

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
