/*
 * Collects the frame's quads in the draw list and uploads the atlases they sample. Between Begin
 * and Finish, Add writes a quad's placement at once, while AddFromAtlas also notes which quad uses
 * which atlas region. Finish goes through those notes, has AtlasTextures bring each texture up to
 * date and fills in texture and uv.
 */
#include "platform/ui/ui_painter.h"

#include "platform/render/renderer.h"

namespace engine {

AtlasTextures::~AtlasTextures() {
  if (!renderer_) return;
  for (const auto& [atlas, uploaded] : uploaded_) renderer_->DestroyTexture(uploaded.texture);
}

TextureId AtlasTextures::Sync(const AlphaAtlas& atlas) {
  if (!renderer_) return kNoTexture;
  // A first lookup inserts an entry holding kNoTexture, which leads to the creation below.
  Uploaded& uploaded = uploaded_[&atlas];
  if (uploaded.texture != kNoTexture && uploaded.revision == atlas.revision()) {
    return uploaded.texture;
  }
  if (uploaded.texture != kNoTexture) renderer_->DestroyTexture(uploaded.texture);
  uploaded.texture = renderer_->CreateTexture(atlas.width(), atlas.height(), TextureFormat::kAlpha8,
                                              atlas.pixels());
  uploaded.revision = atlas.revision();
  return uploaded.texture;
}

UiQuad& UiPainter::Add(const ElementPlacement& placement, const UiRect& rect, const Color& color) {
  UiQuad& quad = list_->Add(UiQuad{});
  quad.rect = rect;
  quad.color = color;
  quad.rotationDegrees = placement.rotationDegrees;
  quad.rotationPivot = placement.pivot;
  quad.clip = placement.clip;
  return quad;
}

UiQuad& UiPainter::AddFromAtlas(const ElementPlacement& placement, const UiRect& rect,
                                const Color& color, const AlphaAtlas& atlas,
                                const AtlasRegion& region) {
  // Noted before Add appends, so the current size is the new quad's index.
  atlasUses_.push_back({list_->quads.size(), &atlas, region});
  return Add(placement, rect, color);
}

void UiPainter::Finish() {
  for (const AtlasUse& use : atlasUses_) {
    UiQuad& quad = list_->quads[use.quad];
    quad.texture = textures_.Sync(*use.atlas);
    const float width = static_cast<float>(use.atlas->width());
    const float height = static_cast<float>(use.atlas->height());
    // A region at x 64, 32 wide, in an atlas 256 wide gives u 0.25 and width 0.125.
    quad.uv = {use.region.x / width, use.region.y / height, use.region.width / width,
               use.region.height / height};
  }
  atlasUses_.clear();
  list_ = nullptr;
}

}  // namespace engine
