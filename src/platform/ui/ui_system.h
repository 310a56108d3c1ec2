#pragma once

#include "platform/engine/engine_system.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/shape_atlas.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

#include <vector>

namespace engine {

class Renderer;
class Scene;

// The interface of the loaded and the persistent scene. After Update (and the routines) it
// lays the canvases out, delivers the pointer to the controls, feeds the focused input field
// and glides scroll views; BuildDrawList paints the shown elements into the frame's UI draw
// list (hand it to the render system's UI hook).
class UiSystem final : public EngineSystem {
 public:
  // `renderer` makes the atlas textures and tells the screen size; without one (headless)
  // quads carry no textures and the size is what SetScreenSize gave.
  explicit UiSystem(Renderer* renderer = nullptr);

  // The system of the current engine; null when none is installed.
  [[nodiscard]] static UiSystem* Current();

  void SetScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }
  [[nodiscard]] glm::vec2 screenSize() const;

  // Every raycast target under a window point, nearest first, on the layout of this moment.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(glm::vec2 point);
  // True while an input field is focused: the window should collect text (and a phone show
  // its keyboard).
  [[nodiscard]] bool wantsTextInput() const;

  void AfterUpdate(float delta) override;
  void BuildDrawList(UiDrawList& list);

 private:
  std::vector<Scene*> Scenes() const;
  UiTree LayOutAndGather();

  Renderer* renderer_;
  glm::vec2 screenSize_{1080, 1920};
  GlyphAtlasCache glyphs_;
  ShapeAtlas shapes_;
  AtlasTextures textures_;
  EventSystem events_;
  bool textInputWanted_ = false;
};

}  // namespace engine
