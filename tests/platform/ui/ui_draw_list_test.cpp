/*
 * Builds small interface trees with the fixture and inspects the quads that BuildDrawList emits:
 * their order, window rectangle, colour, rotation, atlas region and clip. The window is half the
 * reference layout, so sizes given in reference units come out halved in the quads. No test here
 * ticks the engine before Build, so the list has to come out right without a frame having run.
 */
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using test_support::UiFixture;

class DrawList : public UiFixture {
 protected:
  UiDrawList Build() {
    UiDrawList list;
    ui.BuildDrawList(list);
    return list;
  }
};

TEST_F(DrawList, ImagesBecomeQuadsInWindowPixelsWithTheirStyle) {
  Canvas& menu = MakeCanvas("Menu");
  Image& card = MakeImage("card", menu, {400, 200}, {100, 0});
  card.color = {1, 0.5f, 0, 1};
  card.cornerRadius = 24;
  card.outlineWidth = 6;
  card.shadowColor = {0, 0, 0, 0.5f};
  card.fillAmount = 0.3f;
  const UiDrawList list = Build();
  ASSERT_EQ(list.quads.size(), 1u);
  const UiQuad& quad = list.quads[0];
  // The window's centre is 270, the offset of 100 units is 50 pixels and half the card's width is
  // 100 pixels, so the left edge is at 220.
  EXPECT_FLOAT_EQ(quad.rect.x, 270 + 50 - 100);
  EXPECT_FLOAT_EQ(quad.rect.y, 480 - 50);
  EXPECT_FLOAT_EQ(quad.rect.width, 200);
  EXPECT_FLOAT_EQ(quad.cornerRadius, 12);  // local units at half scale
  EXPECT_FLOAT_EQ(quad.outlineWidth, 3);
  EXPECT_FLOAT_EQ(quad.shadowColor.a, 0.5f);
  EXPECT_FLOAT_EQ(quad.fillAmount, 0.3f);
  EXPECT_EQ(quad.color, card.color);
}

TEST_F(DrawList, CanvasesDrawInSortOrderAndClosedOnesNotAtAll) {
  Canvas& popup = MakeCanvas("Popup", 3);
  Canvas& hud = MakeCanvas("Hud", 1);
  Canvas& settings = MakeCanvas("Settings", 9);
  // The popup is made before the HUD but has the higher sort order, so drawing in creation order
  // would fail the colour checks below.
  MakeImage("popupImage", popup, {10, 10}).color = {0, 0, 1, 1};
  MakeImage("hudImage", hud, {10, 10}).color = {1, 0, 0, 1};
  MakeImage("settingsImage", settings, {10, 10});
  settings.SetEnabled(false);
  const UiDrawList list = Build();
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_EQ(list.quads[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(list.quads[1].color, Color(0, 0, 1, 1));
}

TEST_F(DrawList, GroupAlphaMultipliesDownTheHierarchy) {
  Canvas& menu = MakeCanvas("Menu");
  Image& panel = MakeImage("panel", menu, {100, 100});
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& icon = MakeImage("icon", panel, {10, 10});
  // Three halves meet on the icon: the panel's group, its own group and its own colour, 0.5 * 0.5
  // * 0.5 = 0.125.
  icon.color.a = 0.5f;
  icon.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  const UiDrawList list = Build();
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.125f);
}

TEST_F(DrawList, OutlinedTextDrawsEightOutlineCopiesUnderEachGlyph) {
  Canvas& hud = MakeCanvas("Hud");
  RectTransform& rect = CreateUiElement("hit", &hud.transform());
  rect.sizeDelta = {600, 200};
  Text& text = rect.gameObject().AddComponent<Text>();
  text.text = "HIT\nx<color=red>2</color>";
  text.color = colors::kWhite;
  text.outlineWidth = 4;
  const UiDrawList list = Build();
  // H, I, T, x and 2: the line break and the tags make no quads.
  const size_t glyphs = 5;
  ASSERT_EQ(list.quads.size(), glyphs * 9);
  // Of the 45 quads the first 40 are outlines, so no outline can cover a neighbour's fill. They
  // stay black even for the tagged 2; the tint reaches the fill alone.
  for (size_t i = 0; i < glyphs * 8; ++i) EXPECT_EQ(list.quads[i].color, colors::kBlack);
  EXPECT_EQ(list.quads[glyphs * 8].color, colors::kWhite);
  EXPECT_EQ(list.quads.back().color, Color(1, 0, 0, 1));
  for (const UiQuad& quad : list.quads) {
    EXPECT_GT(quad.uv.width, 0);  // samples its glyph in the atlas
    EXPECT_LE(quad.uv.x + quad.uv.width, 1.0f);
  }
}

TEST_F(DrawList, MaskedShapesSampleTheShapeAtlasAndRotationCarriesOver) {
  Canvas& hud = MakeCanvas("Hud");
  Image& badge = MakeImage("badge", hud, {100, 100});
  badge.sprite = Sprite::Shape(SpriteShape::kStar);
  badge.transform().SetLocalEulerAngles({0, 0, 10});
  Image& coin = MakeImage("coin", hud, {100, 100});
  coin.sprite = Sprite::Shape(SpriteShape::kCoin);
  const UiDrawList list = Build();
  ASSERT_EQ(list.quads.size(), 3u);  // the coin has a rim and a face
  EXPECT_NEAR(list.quads[0].rotationDegrees, 10, 1e-3f);
  // The badge sits at the window's centre, which is also its pivot in pixels.
  EXPECT_EQ(list.quads[0].rotationPivot, glm::vec2(270, 480));
  EXPECT_GT(list.quads[0].uv.width, 0);
  // Half of the coin's 50 pixels, which rounds the square into a full circle.
  EXPECT_FLOAT_EQ(list.quads[1].cornerRadius, 25);
}

TEST_F(DrawList, MaskClipsItsSubtree) {
  Canvas& hud = MakeCanvas("Hud");
  Image& viewport = MakeImage("viewport", hud, {200, 200});
  viewport.gameObject().AddComponent<RectMask>();
  MakeImage("row", viewport, {400, 50});
  const UiDrawList list = Build();
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_GT(list.quads[0].clip.width, 1e6f);  // the viewport itself is not clipped
  // The row spans 170 to 370 and the viewport 220 to 320: the clip is the viewport's rectangle,
  // while the row remains a quad of its own.
  EXPECT_FLOAT_EQ(list.quads[1].clip.x, 270 - 50);
  EXPECT_FLOAT_EQ(list.quads[1].clip.width, 100);
}

}  // namespace
}  // namespace engine
