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

std::vector<Scene*> UiSystem::Scenes() const {
  Engine& engine = Engine::Current();
  return {&engine.activeScene(), &engine.persistentScene()};
}

UiTree UiSystem::LayOutAndGather() {
  const std::vector<Scene*> scenes = Scenes();
  LayOutCanvases(scenes, screenSize());
  return UiTree::Gather(scenes);
}

std::vector<RaycastHit> UiSystem::RaycastAll(glm::vec2 point) {
  return LayOutAndGather().Raycast(point);
}

bool UiSystem::wantsTextInput() const {
  return textInputWanted_;
}

void UiSystem::AfterUpdate(float) {
  Engine& engine = Engine::Current();
  const Input& input = engine.input();
  UiTree tree = LayOutAndGather();
  const PointerInput pointer{input.pointerPosition(), input.pointerPressed(), input.pointerHeld(),
                             input.pointerReleased()};
  events_.Process(tree, pointer);

  textInputWanted_ = false;
  for (Selectable* selectable : tree.selectables()) {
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
  for (ScrollRect* scroll : tree.scrollRects()) scroll->Step(seconds);
}

void UiSystem::BuildDrawList(UiDrawList& list) {
  const UiTree tree = LayOutAndGather();
  UiPainter painter(list, glyphs_, shapes_, textures_);
  for (const CanvasLayer& layer : tree.layers()) {
    for (const UiElement& element : layer.elements) {
      element.graphic->Paint(painter, element.placement);
    }
  }
  painter.Finish();
}

}  // namespace engine
