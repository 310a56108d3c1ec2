/*
 * Builds the level tracker: a label above a centred row of section markers. Every marker is
 * created up front but inactive, and the returned component gets the label, the canvas group and
 * the markers' parent to work with.
 */
#include <string>

#include "flow/level_tracker_ui.h"
#include "platform/ui/layout_groups.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

// The strip is drawn in its own small units (a power-up marker is 8.7 by 10 of them) and
// scaled up to the screen.
constexpr float kStripScale = 3.1f;
constexpr glm::vec2 kMarkerSize{15, 10};
constexpr float kMarkerSpacing = 3;
// In screen units, unlike the marker sizes. The label takes 60 of the height and the strip 14 *
// 3.1 = 43.4 plus its offset of 6, about 109.4 of 110.
constexpr glm::vec2 kTrackerSize{500, 110};

void AddMarker(engine::Transform& strip, int section) {
  engine::Image& marker =
      ui::Card("Marker" + std::to_string(section), strip, kMarkerSize, {}, ui::palette::kMarker, 3);
  marker.outlineWidth = 1.3f;
  marker.shadowOffset = {0, -1.5f};
  marker.shadowSoftness = 1;
  marker.raycastTarget = false;
  engine::Image& icon = ui::Icon("PowerUpIcon", marker.transform(), engine::SpriteShape::kStar,
                                 {7, 7}, {}, ui::palette::kPurple);
  // Hidden separately from its marker, so activating the marker alone does not show the star.
  icon.gameObject().SetActive(false);
  marker.gameObject().SetActive(false);
}

}  // namespace

LevelTrackerUI& BuildLevelTracker(engine::Transform& parent, int markerCount,
                                  const ui::Place& place) {
  engine::RectTransform& rect = ui::Element("LevelTracker", parent, kTrackerSize, place);
  auto& tracker = rect.gameObject().AddComponent<LevelTrackerUI>();
  tracker.CanvasGroup = &rect.gameObject().AddComponent<engine::CanvasGroup>();
  tracker.CurrentLevelText =
      &ui::Label("CurrentLevelText", rect.transform(), "", {kTrackerSize.x, 60},
                 {{0.5f, 1}, {0, 0}}, {.fontSize = 48});

  // Divided by the scale so the strip spans the full 500 once enlarged. That leaves about 161
  // units: nine markers need 9 * 15 + 8 * 3 = 159, ten would need 177.
  const glm::vec2 stripSize{kTrackerSize.x / kStripScale, kMarkerSize.y + 4};
  engine::RectTransform& strip =
      ui::Element("ProgressParent", rect.transform(), stripSize, {{0.5f, 0}, {0, 6}});
  strip.transform().SetLocalScale({kStripScale, kStripScale, 1});
  auto& row = strip.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = kMarkerSpacing;
  row.childAlignment = {engine::HorizontalAlign::Center, engine::VerticalAlign::Middle};
  // Creation order is child order, which the row follows. A count of zero leaves the strip empty.
  for (int section = 0; section < markerCount; ++section) AddMarker(strip.transform(), section);
  tracker.ProgressParent = &strip.transform();
  return tracker;
}

}  // namespace game
