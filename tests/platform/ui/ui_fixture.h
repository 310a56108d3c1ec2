#pragma once

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/fakes/test_input.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_support {

// An engine with the UI system on a 540x960 window (half the 1080x1920 reference layout).
class UiFixture : public ::testing::Test {
 protected:
  static constexpr glm::vec2 kScreen{540, 960};

  // Without a renderer the screen is kScreen; a renderer must be as large.
  explicit UiFixture(engine::Renderer* renderer = nullptr)
      : ui(engine.AddSystem<engine::UiSystem>(renderer)), input(std::make_shared<TestInput>()) {
    ui.SetScreenSize(kScreen);
    engine.input().SetSource(input);
  }

  void Frame() { engine.Tick(1.0 / 60.0); }

  // Positions are window pixels.
  void Press(glm::vec2 at) {
    input->Press(at);
    Frame();
  }
  void MoveTo(glm::vec2 at) {
    input->MoveTo(at);
    Frame();
  }
  void Release(glm::vec2 at) {
    input->MoveTo(at);
    input->Release();
    Frame();
  }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }

  engine::Canvas& MakeCanvas(const char* name, int sortOrder = 0) {
    engine::RectTransform& rect = engine::CreateUiElement(name, nullptr);
    engine::Canvas& canvas = rect.gameObject().AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
  }

  // An image of `size` reference units centred at `centre` (reference units from the
  // parent's centre).
  engine::Image& MakeImage(const char* name, engine::Component& parent, glm::vec2 size,
                           glm::vec2 centre = {0, 0}) {
    engine::RectTransform& rect = engine::CreateUiElement(name, &parent.transform());
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(centre);
    return rect.gameObject().AddComponent<engine::Image>();
  }

  engine::Button& MakeButton(const char* name, engine::Component& parent, glm::vec2 size,
                             glm::vec2 centre = {0, 0}) {
    engine::Image& image = MakeImage(name, parent, size, centre);
    return image.gameObject().AddComponent<engine::Button>();
  }

  // The window pixel of a reference-layout point measured from the screen's centre.
  static glm::vec2 Pixel(glm::vec2 reference) { return kScreen * 0.5f + reference * 0.5f; }

  std::vector<std::string> NamesUnder(glm::vec2 pixel) {
    std::vector<std::string> names;
    for (const engine::RaycastHit& hit : ui.RaycastAll(pixel))
      names.push_back(hit.gameObject->name());
    return names;
  }

  engine::Engine engine;
  engine::UiSystem& ui;
  std::shared_ptr<TestInput> input;
};

}  // namespace test_support
