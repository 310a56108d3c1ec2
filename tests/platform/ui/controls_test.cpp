/*
 * Drives a text field, a slider and a scrolling list with simulated pointer and key input, then
 * checks their state and the events they raise. Each fixture builds its control on a fresh canvas,
 * and callbacks append to member vectors, so the order of events is compared as well as their
 * number. Positions given to Pixel are canvas units from the centre, while the list drags are
 * measured in window pixels, each worth two units.
 */
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using test_support::UiFixture;

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() : canvas(MakeCanvas("Duels")) {
    Image& box = MakeImage("nameInput", canvas, {600, 100});
    field = &box.gameObject().AddComponent<InputField>();
    RectTransform& label = CreateUiElement("text", &box.transform());
    label.Stretch();
    field->textComponent = label.gameObject().AddComponent<Text>();
    field->onValueChanged.Add([this](const std::string& value) { changes.push_back(value); });
    field->onEndEdit.Add([this](const std::string& value) { ends.push_back(value); });
  }

  // Assigns the text and keys of the next input and runs one frame on them, so a whole string
  // typed in one call arrives together and raises a single change event.
  void Type(const char* text, std::vector<std::string> keys = {}) {
    input->next.text = text;
    input->next.keysPressed = std::move(keys);
    Frame();
  }

  Canvas& canvas;
  InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsAndReturnEnds) {
  // Nothing has focus yet, so this text must leave no entry: the recorded changes start with "Bo".
  Type("ignored while unfocused");
  Tap(Pixel({0, 0}));
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(ui.wantsTextInput());
  Type("Bo");
  Type("bb");
  // Backspace counts as a change ("Bobb" to "Bob"), whereas return adds no change and raises the
  // end event with the final text.
  Type("", {"backspace"});
  Type("", {"return"});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(ui.wantsTextInput());
  EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Bobb", "Bob"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(field->textComponent->text, "Bob");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
  field->ActivateInputField();
  Type("<color=red>x");
  // The box spans y -50 to 50, so this point is well outside it.
  Tap(Pixel({0, 500}));
  EXPECT_EQ(ends, (std::vector<std::string>{"<color=red>x"}));
  EXPECT_FALSE(field->textComponent->richText);  // typed markup shows as typed
}

TEST_F(InputFieldTest, LimitAndPasswordDisplay) {
  field->characterLimit = 4;
  field->contentType = InputField::ContentType::kPassword;
  field->ActivateInputField();
  // Six characters in seven bytes; the limit of 4 keeps "s3cr", and the label shows one star for
  // each character kept.
  Type("s3cr\xC3\xA9t");
  EXPECT_EQ(field->text(), "s3cr");
  EXPECT_EQ(field->textComponent->text, "****");
  field->SetTextWithoutNotify("");
  // The one change comes from typing; clearing the text silently adds none.
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(InputFieldTest, NotInteractableFieldIgnoresClicks) {
  field->interactable = false;
  Tap(Pixel({0, 0}));
  EXPECT_FALSE(field->isFocused());
}

class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    Canvas& canvas = MakeCanvas("Win");
    Image& track = MakeImage("unlockSlider", canvas, {800, 60});
    slider = &track.gameObject().AddComponent<Slider>();
    RectTransform& fill = CreateUiElement("fill", &track.transform());
    fill.Stretch();
    fill.gameObject().AddComponent<Image>();
    slider->fillRect = fill;
    slider->onValueChanged.Add([this](float value) { values.push_back(value); });
  }
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, ValueIsClampedAndDrivesTheFill) {
  slider->SetValue(0.25f);
  // The event carries the clamped 1.0, not 1.5, which is why setting 1.0 next changes nothing.
  slider->SetValue(1.5f);
  slider->SetValue(1.0f);  // unchanged: no event
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
  slider->SetValue(0.4f);
  Frame();
  EXPECT_NEAR(slider->fillRect->size().x, 800 * 0.4f, 1e-3f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueWhileInteractable) {
  // The track spans x -400 to 400, so the press alone gives (-200 + 400) / 800 = 0.25.
  Press(Pixel({-200, 0}));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  // This is 100 units beyond the track's right end: the drag still counts and the value stops at
  // 1.
  MoveTo(Pixel({500, 0}));
  EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
  Release(Pixel({500, 0}));
  slider->interactable = false;
  // A tap at the centre would give 0.5 if the slider still reacted.
  Tap(Pixel({0, 0}));
  EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
}

class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    Canvas& canvas = MakeCanvas("Customize");
    Image& view = MakeImage("viewport", canvas, {600, 600});
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    list = &CreateUiElement("weapons", &view.transform());
    // Anchored and pivoted at the viewport's top edge, the list shows its top at y = 0, and y
    // grows as it scrolls up.
    list->SetAnchors({0, 1}, {1, 1});
    list->pivot = {0.5f, 1};
    list->sizeDelta = {0, 1500};
    list->SetAnchoredPosition({0, 0});
    scroll->content = *list;
  }

  void Drag(float pixels) {
    const glm::vec2 start = Pixel({0, 0});
    Press(start);
    for (int step = 1; step <= 4; ++step) MoveTo(start + glm::vec2(0, pixels * step / 4));
    Release(start + glm::vec2(0, pixels));
  }

  ScrollRect* scroll = nullptr;
  RectTransform* list = nullptr;
};

TEST_F(ScrollRectTest, ListCannotBePulledPastItsEnds) {
  scroll->inertia = false;
  Drag(-100);  // down: the top is already showing
  EXPECT_NEAR(list->anchoredPosition().y, 0, 1e-3f);
  // 2000 pixels ask for 4000 units, but the list stops when its bottom meets the viewport's: 1500
  // - 600 = 900.
  Drag(2000);
  EXPECT_NEAR(list->anchoredPosition().y, 1500 - 600, 1e-3f);
}

TEST_F(ScrollRectTest, ReleasedListGlidesAndComesToRest) {
  Drag(100);
  const float released = list->anchoredPosition().y;
  // The cap of 600 frames keeps a glide that never stops from hanging the test; the velocity check
  // below then fails instead.
  for (int i = 0; i < 600 && scroll->velocity() != glm::vec2(0); ++i) Frame();
  EXPECT_GT(list->anchoredPosition().y, released);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0));
  EXPECT_LE(list->anchoredPosition().y, 900 + 1e-3f);
}

TEST_F(ScrollRectTest, SwitchingContentScrollsTheOtherList) {
  RectTransform& hats = CreateUiElement("hats", &scroll->transform());
  hats.SetAnchors({0, 1}, {1, 1});
  hats.pivot = {0.5f, 1};
  hats.sizeDelta = {0, 1200};
  hats.SetAnchoredPosition({0, 0});
  scroll->content = hats;
  scroll->inertia = false;
  // 100 pixels move the new content 200 units, within its range of 1200 - 600, while the old list
  // stays put.
  Drag(100);
  EXPECT_NEAR(hats.anchoredPosition().y, 200, 1e-3f);
  EXPECT_NEAR(list->anchoredPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace engine
