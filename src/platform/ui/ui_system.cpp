/*
 * Runs the interface through a frame around one kept tree, drawn_. Render lays the canvases out
 * and gathers the tree, BuildDrawList paints it, and AfterUpdate sends pointer and typing to the
 * controls in it. The free generation stored with the tree tells when its raw pointers may be
 * stale and it must be gathered again before use.
 */
#include "platform/ui/ui_system.h"

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_layout.h"

namespace engine {

UiSystem::UiSystem(Renderer* renderer)
    : renderer_(renderer), glyphs_(Font::Default()), textures_(renderer) {}

UiSystem* UiSystem::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<UiSystem>() : nullptr;
}

glm::vec2 UiSystem::screenSize() const {
  return renderer_ ? glm::vec2(renderer_->drawableSize()) : screenSize_;
}

std::array<Scene*, 2> UiSystem::Scenes() const {
  Engine& engine = Engine::Current();
  return {&engine.activeScene(), &engine.persistentScene()};
}

// Layout has to come first, because the gathering reads the positions and mask bounds it leaves
// behind.
void UiSystem::LayOutAndGather(UiGathering purpose) {
  const std::array<Scene*, 2> scenes = Scenes();
  LayOutCanvases(scenes, screenSize());
  drawn_.Regather(scenes, purpose);
  Engine& engine = Engine::Current();
  gathered_ = true;
  drawnFreeGeneration_ = engine.lifecycle().freeGeneration();
}

const UiTree& UiSystem::DrawnTree() {
  Engine& engine = Engine::Current();
  if (!gathered_) {
    LayOutAndGather();
  } else if (drawnFreeGeneration_ != engine.lifecycle().freeGeneration()) {
    // Only the tree is rebuilt, without a new layout, so the pointer still meets the controls
    // where they were drawn.
    drawn_.Regather(Scenes());
    drawnFreeGeneration_ = engine.lifecycle().freeGeneration();
  }
  return drawn_;
}

const UiTree& UiSystem::TreeForHitTests() {
  // On the drawn layout, but with what is shown, enabled and blocking as it is now.
  if (gathered_) {
    // Gathers on every query, whatever the free generation says, since enabling or hiding
    // something frees nothing. DrawnTree then finds the generation matching and returns this tree;
    // before the first gathering it does the layout itself.
    drawn_.Regather(Scenes());
    drawnFreeGeneration_ = Engine::Current().lifecycle().freeGeneration();
  }
  return DrawnTree();
}

std::vector<RaycastHit> UiSystem::RaycastAll(glm::vec2 point) {
  return TreeForHitTests().Raycast(point);
}

std::optional<RaycastHit> UiSystem::TopHit(glm::vec2 point) {
  return TreeForHitTests().TopHit(point);
}

bool UiSystem::wantsTextInput() const {
  return textInputWanted_;
}

void UiSystem::AfterUpdate(float) {
  Engine& engine = Engine::Current();
  const Input& input = engine.input();
  const UiTree& tree = DrawnTree();
  const PointerInput pointer{input.pointerPosition(), input.pointerPressed(), input.pointerHeld(),
                             input.pointerReleased()};
  events_.Process(tree, pointer);

  // Worked out afresh each update, so it drops to false when the focused field has left the tree.
  textInputWanted_ = false;
  for (Selectable* selectable : tree.selectables()) {
    // The tree was gathered before the events were processed, so a control listed in it may have
    // been destroyed since.
    if (selectable->destroyed()) continue;
    auto* field = dynamic_cast<InputField*>(selectable);
    if (field) {
      // A press anywhere but on the field ends its edit.
      if (pointer.pressed && events_.pressed() != field) field->DeactivateInputField();
      field->ReceiveTyping(input.textEntered(), input.KeyPressed("backspace"),
                           input.KeyPressed("return"));
      textInputWanted_ = textInputWanted_ || field->isFocused();
    }
    selectable->ShowState(pointer.held && events_.pressed() == selectable);
  }
  const float seconds = engine.time().unscaledDeltaTime();
  for (ScrollRect* scroll : tree.scrollRects()) {
    if (!scroll->destroyed()) scroll->Step(seconds);
  }
}

void UiSystem::Render() {
  // A frame whose interface nobody paints (headless) is gathered for the pointer alone.
  const bool painted = !renderer_ || renderer_->wantsUi();
  // A tree gathered for hit tests has no placements, so treeReadyToPaint_ stays false for it and a
  // later BuildDrawList lays out again for painting.
  LayOutAndGather(painted ? UiGathering::kForPainting : UiGathering::kForHitTests);
  treeReadyToPaint_ = painted;
}

void UiSystem::BuildDrawList(UiDrawList& list) {
  // Painted outside the frame's render (a test, a screenshot): lay out first.
  if (!treeReadyToPaint_) LayOutAndGather();
  // One gathering serves one painting: a second call with no Render in between lays out anew.
  treeReadyToPaint_ = false;
  if (!shapes_) shapes_ = std::make_unique<ShapeAtlas>();
  // The painter keeps a reference to the shape atlas, so the atlas must exist first.
  if (!painter_) painter_ = std::make_unique<UiPainter>(glyphs_, *shapes_, textures_);
  painter_->Begin(list);
  for (const CanvasLayer& layer : drawn_.layers()) {
    for (const UiElement& element : layer.elements) {
      element.graphic->Paint(*painter_, element.placement);
    }
  }
  painter_->Finish();
}

}  // namespace engine
