#pragma once

#include "platform/engine/engine_system.h"
#include "platform/engine/event.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/shape_atlas.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Renderer;
class Scene;

// The interface of the loaded and the persistent scene. It lays the canvases out once a frame,
// at draw time, and keeps the tree it drew: after the next Update (and the routines) the pointer
// reaches the controls that were drawn, the focused input field takes the typing and scroll
// views glide. The tree is gathered again, as it stands, once objects are freed or the scene
// switches. BuildDrawList paints the drawn elements into the frame's UI draw list (hand it to
// the render system's UI hook).
class UiSystem final : public EngineSystem {
 public:
  // `renderer` makes the atlas textures and tells the screen size; without one (headless)
  // quads carry no textures and the size is what SetScreenSize gave.
  explicit UiSystem(Renderer* renderer = nullptr);

  // The system of the current engine; null when none is installed.
  [[nodiscard]] static UiSystem* Current();

  // Raised after an interactable button's click handlers ran (so after a click that switched a
  // setting, the setting as it now stands applies to the feedback).
  Event<> buttonClicked;

  void SetScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }
  [[nodiscard]] glm::vec2 screenSize() const;

  // Every raycast target under a window point, nearest first: on the layout that was drawn,
  // with the canvases, groups and graphics shown as they stand now.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(glm::vec2 point);
  // The nearest of them, for a question asked every frame (is the finger over the interface?).
  [[nodiscard]] std::optional<RaycastHit> TopHit(glm::vec2 point);
  // Lays the canvases out as they stand now, for an observer that reads rectangles before
  // the frame is drawn; hit tests then see this layout.
  void LayOutNow() { LayOutAndGather(); }
  // True while an input field is focused: the window should collect text (and a phone show
  // its keyboard).
  [[nodiscard]] bool wantsTextInput() const;

  void AfterUpdate(float delta) override;
  void Render() override;
  void BuildDrawList(UiDrawList& list);

 private:
  std::array<Scene*, 2> Scenes() const;
  void LayOutAndGather(UiGathering purpose = UiGathering::kForPainting);
  // The drawn tree, gathered again first if objects were freed since.
  const UiTree& DrawnTree();
  // The drawn tree with what is shown, enabled and blocking as it is now.
  const UiTree& TreeForHitTests();

  Renderer* renderer_;
  glm::vec2 screenSize_{1080, 1920};
  GlyphAtlasCache glyphs_;
  std::unique_ptr<ShapeAtlas> shapes_;  // rasterised at the first draw; headless runs never
  AtlasTextures textures_;
  std::unique_ptr<UiPainter> painter_;  // made with the shapes, at the first draw
  EventSystem events_;
  UiTree drawn_;
  std::uint64_t drawnFreeGeneration_ = 0;  // the lifecycle's when drawn_ was gathered
  bool gathered_ = false;                  // until the first draw, input lays out itself
  bool treeReadyToPaint_ = false;          // Render laid out, BuildDrawList has not painted
  bool textInputWanted_ = false;
};

}  // namespace engine
