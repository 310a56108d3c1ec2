/*
 * Checks which elements lie under a window point and in what order. NamesUnder lists them nearest
 * first, and an empty list means the pointer hits nothing. Sort order decides between canvases
 * first and hierarchy order after that, while disabled canvases, inactive objects, groups, masks
 * and the target flag take elements out of the list. All tests share one fixture type and build
 * their own canvases.
 */
#include "ui_fixture.h"

namespace engine {
namespace {

using test_support::UiFixture;

using Raycast = UiFixture;
using Names = std::vector<std::string>;

TEST_F(Raycast, HigherSortOrderIsNearerWhateverTheHierarchyOrder) {
  // The popup is made first, so hierarchy order alone would put it behind the hud.
  Canvas& popup = MakeCanvas("Popup", 10);
  Canvas& hud = MakeCanvas("Hud", 0);
  MakeImage("card", popup, {400, 400});
  MakeImage("drawPanel", hud, {1080, 1920});
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"card", "drawPanel"}));
}

TEST_F(Raycast, WithinOneCanvasLaterDrawnIsNearer) {
  Canvas& hud = MakeCanvas("Hud");
  Image& back = MakeImage("back", hud, {600, 600});
  MakeImage("child", back, {100, 100});
  MakeImage("front", hud, {300, 300});
  // A parent is drawn before its children, and a later sibling after that whole branch, so the
  // list is that order reversed.
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"front", "child", "back"}));
  // The back reaches x = 300, the front only 150 and the child 50, so 250 meets the back alone.
  EXPECT_EQ(NamesUnder(Pixel({250, 0})), (Names{"back"}));
  EXPECT_EQ(NamesUnder(Pixel({400, 0})), (Names{}));
}

TEST_F(Raycast, ClosedCanvasesAndInactiveObjectsAreIgnored) {
  Canvas& win = MakeCanvas("Win", 5);
  Canvas& hud = MakeCanvas("Hud");
  Image& next = MakeImage("next", win, {300, 300});
  MakeImage("drawPanel", hud, {1080, 1920});
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"next", "drawPanel"}));
  win.SetEnabled(false);
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"drawPanel"}));
  // The canvas is switched on again so that only the inactive object can account for the next
  // result.
  win.SetEnabled(true);
  next.gameObject().SetActive(false);
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"drawPanel"}));
}

TEST_F(Raycast, GroupsThatDoNotBlockLetThePointerThrough) {
  Canvas& hud = MakeCanvas("Hud");
  MakeImage("drawPanel", hud, {1080, 1920});
  Image& screen = MakeImage("winScreen", hud, {800, 800});
  MakeImage("button", screen, {200, 200});
  CanvasGroup& group = screen.gameObject().AddComponent<CanvasGroup>();
  // The group covers its own object and the button below it, so both drop out and the panel behind
  // is hit.
  group.blocksRaycasts = false;
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"drawPanel"}));
  group.blocksRaycasts = true;
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"button", "winScreen", "drawPanel"}));
}

TEST_F(Raycast, NonTargetsAndMaskedPartsAreSkipped) {
  Canvas& menu = MakeCanvas("Menu");
  Image& label = MakeImage("label", menu, {400, 100});
  label.raycastTarget = false;
  // The viewport spans y -600 to -200. The row's centre is at -400 + 175 = -225, so it spans -275
  // to -175.
  Image& viewport = MakeImage("viewport", menu, {400, 400}, {0, -400});
  viewport.gameObject().AddComponent<RectMask>();
  MakeImage("row", viewport, {400, 100}, {0, 175});  // sticks out above the viewport
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{}));
  EXPECT_EQ(NamesUnder(Pixel({0, -220})), (Names{"row", "viewport"}));
  // Inside the row but above the mask's edge at -200, so the row cannot be hit here.
  EXPECT_EQ(NamesUnder(Pixel({0, -185})), (Names{}));
}

// Canvases are looked for wherever they sit: under plain objects, whose groups still count,
// and wherever they are moved to or created later.
TEST_F(Raycast, CanvasesAreFoundWhereverTheyAreMovedOrMade) {
  Canvas& hud = MakeCanvas("Hud");
  MakeImage("drawPanel", hud, {1080, 1920});
  // The canvas is found in its first place before being moved, so the later steps check that the
  // search follows changes.
  Frame();
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"drawPanel"}));
  GameObject& holder = CreateGameObject("holder");
  // The holder has no canvas of its own, yet its group must still govern the hud under it.
  hud.transform().SetParent(&holder.transform(), false);
  CanvasGroup& group = holder.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Frame();
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{}));
  group.blocksRaycasts = true;
  // Both canvases have the default sort order, so the later one in the hierarchy is nearer.
  Canvas& popup = MakeCanvas("Popup");
  MakeImage("card", popup, {400, 400});
  Frame();
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"card", "drawPanel"}));
  popup.transform().SetParent(&CreateGameObject("back").transform(), false);
  holder.transform().SetParent(&CreateGameObject("front").transform(), false);
  Frame();  // now the hud comes later in the hierarchy, so it is nearer
  EXPECT_EQ(NamesUnder(Pixel({0, 0})), (Names{"drawPanel", "card"}));
}

TEST_F(Raycast, RotatedAndScaledElementsAreHitInTheirOwnFrame) {
  Canvas& hud = MakeCanvas("Hud");
  Image& bar = MakeImage("bar", hud, {400, 40});
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  // Turned by 90 degrees, the bar spans 20 units sideways and 200 up and down from its centre.
  EXPECT_EQ(NamesUnder(Pixel({0, 150})), (Names{"bar"}));
  EXPECT_EQ(NamesUnder(Pixel({150, 0})), (Names{}));
  // Half scale shortens the reach to 100, so 150 now misses.
  bar.transform().SetLocalScale(0.5f);
  EXPECT_EQ(NamesUnder(Pixel({0, 150})), (Names{}));
}

}  // namespace
}  // namespace engine
