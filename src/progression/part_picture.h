#pragma once

#include <span>
#include <vector>

#include "data/template_params.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"

namespace game {

// A flat picture of a weapon or a hat, drawn from the primitives its template is built of, as
// seen from the front and fitted into this element's rectangle. Weapons and hats have no image
// files: their icons are their own shapes. A tint multiplies every part, so a locked weapon can
// show as a dark silhouette and a locked hat as a faded one.
class PartPicture : public engine::Component {
 public:
  // Shows `parts` turned by `degrees` (counter-clockwise); nothing at all draws as a struck
  // ring, the bare head of the hat table's "None".
  void Show(std::span<const ShapePart> parts, float degrees = 0);
  void SetTint(engine::Color tint);

  [[nodiscard]] engine::Color tint() const { return tint_; }

 private:
  struct DrawnPart {
    engine::Ref<engine::Image> image;
    engine::Color color;
  };

  void Clear();
  void Add(engine::Transform& frame, engine::SpriteShape shape, glm::vec2 at, glm::vec2 size,
           float degrees, engine::Color color, float cornerRadius = 0);
  void ShowBareHead();

  std::vector<DrawnPart> parts_;
  engine::Ref<engine::GameObject> frame_;
  engine::Color tint_ = engine::colors::kWhite;
};

}  // namespace game
