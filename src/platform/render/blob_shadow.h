#pragma once

#include "platform/render/render_component.h"

namespace engine {

// A soft round shadow under a character, so that its footing reads. It falls straight down from
// the object's position onto the highest shadow-receiving renderer below it, and fades as the
// object rises above that ground.
class BlobShadow : public RenderComponent<BlobShadow> {
 public:
  BlobShadow() = default;
  explicit BlobShadow(float radius) : radius(radius) {}
  BlobShadow(const BlobShadow&) = default;

  float radius = 0.6f;      // world units, on the ground
  float opacity = 0.45f;    // when standing on the ground
  float fadeHeight = 4.0f;  // height above the ground at which the shadow has faded out
};

}  // namespace engine
