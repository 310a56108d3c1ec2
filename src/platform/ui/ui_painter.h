#pragma once

#include "platform/render/ui_draw_list.h"
#include "platform/ui/color.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/rect_math.h"
#include "platform/ui/shape_atlas.h"

#include <map>
#include <vector>

namespace engine {

class Renderer;

// Where an element lands on the screen this frame and what the hierarchy above does to it.
struct ElementPlacement {
  glm::vec2 pivot{0, 0};  // window pixels
  glm::vec2 scale{1, 1};  // window pixels per local unit
  float rotationDegrees = 0;
  UiRect clip = UiRect::Unbounded();
  float alpha = 1;  // product of the canvas groups above

  // A rectangle of the element's local space (pivot at the origin), before rotation.
  UiRect ToPixels(const Rect& local) const {
    return {pivot.x + local.min.x * scale.x, pivot.y + local.min.y * scale.y,
            local.size.x * scale.x, local.size.y * scale.y};
  }
};

// Keeps one renderer texture per coverage atlas, made again whenever the atlas has changed.
// Without a renderer (headless) every texture is kNoTexture.
class AtlasTextures {
 public:
  explicit AtlasTextures(Renderer* renderer) : renderer_(renderer) {}
  ~AtlasTextures();
  AtlasTextures(const AtlasTextures&) = delete;
  AtlasTextures& operator=(const AtlasTextures&) = delete;

  TextureId Sync(const AlphaAtlas& atlas);

 private:
  struct Uploaded {
    TextureId texture = kNoTexture;
    std::uint64_t revision = 0;
  };
  Renderer* renderer_;
  std::map<const AlphaAtlas*, Uploaded> uploaded_;
};

// Turns graphics into the frame's quads. Quads that sample an atlas get their texture and
// normalised uv in Finish, after every glyph of the frame has been rasterised, because adding
// glyphs can grow an atlas.
class UiPainter {
 public:
  // Kept from frame to frame, so that its own lists keep their storage.
  UiPainter(GlyphAtlasCache& glyphs, const ShapeAtlas& shapes, AtlasTextures& textures)
      : glyphs_(glyphs), shapes_(shapes), textures_(textures) {}

  // Paints into `list` until Finish.
  void Begin(UiDrawList& list) { list_ = &list; }

  UiQuad& Add(const ElementPlacement& placement, const UiRect& rect, const Color& color);
  UiQuad& AddFromAtlas(const ElementPlacement& placement, const UiRect& rect, const Color& color,
                       const AlphaAtlas& atlas, const AtlasRegion& region);

  GlyphAtlas& GlyphsAt(int pixelsPerEm) { return glyphs_.AtSize(pixelsPerEm); }
  const ShapeAtlas& shapes() const { return shapes_; }

  void Finish();

 private:
  struct AtlasUse {
    size_t quad;
    const AlphaAtlas* atlas;
    AtlasRegion region;
  };

  UiDrawList* list_ = nullptr;
  GlyphAtlasCache& glyphs_;
  const ShapeAtlas& shapes_;
  AtlasTextures& textures_;
  std::vector<AtlasUse> atlasUses_;
};

}  // namespace engine
