/*
 * Checks which button handlers run for a sequence of presses, moves and releases. A press is
 * caught by the front graphic under the pointer and goes to the button that owns it, and a click
 * needs the release to land on that same button. The tests then disturb this path between or
 * during its steps: by disabling buttons, groups or the canvas, by destroying the button from its
 * own handler, and by letting a scroll rect take over the drag.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using test_support::UiFixture;

class Clicks : public UiFixture {
 protected:
  Clicks() : canvas(MakeCanvas("Menu")) {}

  // The handler keeps a reference to the caller's counter, so the counter must live for as long as
  // the button can be clicked.
  Button& CountingButton(const char* name, glm::vec2 centre, int& clicks) {
    Button& button = MakeButton(name, canvas, {200, 100}, centre);
    button.onClick.Add([&clicks] { ++clicks; });
    return button;
  }

  Canvas& canvas;
};

TEST_F(Clicks, PressAndReleaseOverTheSameButtonClicksOnRelease) {
  int clicks = 0;
  CountingButton("play", {0, 0}, clicks);
  Press(Pixel({0, 0}));
  EXPECT_EQ(clicks, 0);
  // Still inside the button, which reaches 100 units sideways and 50 up and down, so a small slip
  // does not cancel the click.
  Release(Pixel({20, 10}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ReleaseOverAnotherElementDoesNotClick) {
  int first = 0;
  int second = 0;
  CountingButton("first", {0, 0}, first);
  CountingButton("second", {0, 300}, second);
  Press(Pixel({0, 0}));
  // The second button spans y 250 to 350, so the release is over it, yet it saw no press and gets
  // no click.
  MoveTo(Pixel({0, 300}));
  Release(Pixel({0, 300}));
  Press(Pixel({0, 300}));
  Release(Pixel({400, 800}));  // over nothing
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
}

TEST_F(Clicks, ChildGraphicsClickTheirButton) {
  int clicks = 0;
  Button& button = CountingButton("buy", {0, 0}, clicks);
  // The icon is drawn over the button's centre and takes the hit, so the click has to travel up to
  // its parent.
  Image& icon = MakeImage("icon", button, {50, 50});
  (void)icon;
  Tap(Pixel({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, NotInteractableButtonsStillCatchThePress) {
  int settings = 0;
  int below = 0;
  CountingButton("below", {0, 0}, below);
  // Made later at the same place, this button covers "below". While disabled it must absorb the
  // tap rather than pass it down.
  Button& button = CountingButton("settings", {0, 0}, settings);
  button.interactable = false;
  Tap(Pixel({0, 0}));
  button.interactable = true;
  // The button itself is enabled again here, so only the group now holds back the click.
  CanvasGroup& group = button.gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(Pixel({0, 0}));
  EXPECT_EQ(settings, 0);
  EXPECT_EQ(below, 0);
  group.interactable = true;
  Tap(Pixel({0, 0}));
  EXPECT_EQ(settings, 1);
}

TEST_F(Clicks, HandlersRunInOrderAndCanAllBeRemoved) {
  Button& button = MakeButton("next", canvas, {200, 100});
  std::vector<int> order;
  button.onClick.Add([&] { order.push_back(1); });
  button.onClick.Add([&] { order.push_back(2); });
  Tap(Pixel({0, 0}));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  button.onClick.RemoveAll();
  Tap(Pixel({0, 0}));
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(Clicks, HandlerMayRewireOrDestroyItsButton) {
  Button& button = MakeButton("continue", canvas, {200, 100});
  int clicks = 0;
  // The handler empties the event that is calling it and still uses its captured reference
  // afterwards, so the event must keep a running handler alive until it returns.
  button.onClick.Add([&] {
    ++clicks;
    button.onClick.RemoveAll();
    Destroy(button.gameObject());
  });
  Tap(Pixel({0, 0}));
  Tap(Pixel({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ClosingThePanelBetweenPressAndReleaseCancelsTheClick) {
  int clicks = 0;
  CountingButton("close", {0, 0}, clicks);
  Press(Pixel({0, 0}));
  // With the canvas off, the release finds no button under the pointer.
  canvas.SetEnabled(false);
  Release(Pixel({0, 0}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, PressedButtonIsTintedWhileHeldAndDisabledOnesAreDimmed) {
  Button& button = MakeButton("upgrade", canvas, {200, 100});
  const Graphic& face = *button.gameObject().GetComponent<Image>();
  Press(Pixel({0, 0}));
  EXPECT_EQ(face.stateTint, button.pressedTint);
  Release(Pixel({0, 0}));
  EXPECT_EQ(face.stateTint, colors::kWhite);
  button.interactable = false;
  // The disabled tint is checked after a frame has run, while the pressed tint is checked straight
  // after the press.
  Frame();
  EXPECT_EQ(face.stateTint, button.disabledTint);
}

TEST_F(Clicks, DraggingAListOverItsButtonScrollsInsteadOfClicking) {
  Image& viewport = MakeImage("viewport", canvas, {600, 600});
  ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.inertia = false;
  RectTransform& list = CreateUiElement("list", &viewport.transform());
  list.SetAnchors({0, 1}, {1, 1});
  list.pivot = {0.5f, 1};
  list.sizeDelta = {0, 1500};
  list.SetAnchoredPosition({0, 0});
  scroll.content = list;
  int clicks = 0;
  Button& row = MakeButton("row", list, {500, 100});
  RectTransform& rowRect = *row.gameObject().GetComponent<RectTransform>();
  rowRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rowRect.SetAnchoredPosition({0, -200});  // under the pointer's press
  row.onClick.Add([&] { ++clicks; });

  // The list's top is at y = 300 and the row's centre 200 below it, so the press lands on the row
  // at y = 100.
  const glm::vec2 start = Pixel({0, 100});
  Press(start);
  MoveTo(start + glm::vec2(0, 40));
  MoveTo(start + glm::vec2(0, 100));
  Release(start + glm::vec2(0, 100));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list.anchoredPosition().y, 200.0f, 1e-3f);  // 100 px at half scale
  // The drag moved the row's centre to y = 300, so it spans 250 to 350 and only the part up to 300
  // is visible; 280 lies in that part.
  Tap(Pixel({0, 280}));  // the row now straddles the viewport's top edge
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
