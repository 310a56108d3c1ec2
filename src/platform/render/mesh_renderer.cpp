/*
 * Derives a renderer's world bounds from its object's matrix and own size.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/engine/transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  return Bounds::OfTransformedBox(transform().localToWorld(), size);
}

}  // namespace engine
