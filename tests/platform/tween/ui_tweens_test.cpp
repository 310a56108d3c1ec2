/*
 * Runs tweens of UI components through the same table check as the transform tweens, then tests a
 * looping colour, slider events and a destroyed element. A row creates its element, starts a 0.5 s
 * tween and returns a reader of the changed number, which the fixture compares with the eased
 * value at half time and with the end value afterwards.
 */
#include "platform/tween/ui_tweens.h"

#include "tween_fixture.h"

namespace engine {
namespace {

using test_support::TweenFixture;
using test_support::TweenKindCase;
using test_support::TweenKindName;
using test_support::TweenKinds;

// Hands back only the new component; a test that needs the element itself reaches it through
// gameObject(), as the destroy test does.
template <class T>
T& NewElement() {
  RectTransform& rect = CreateUiElement("element", nullptr);
  return rect.gameObject().AddComponent<T>();
}

const TweenKindCase kAnchoredY{"AnchoredY", 0, -100, [](Ease ease) {
                                 RectTransform& rect = CreateUiElement("tracker", nullptr);
                                 TweenAnchoredY(rect, -100, 0.5f).SetEase(ease);
                                 return [&rect] { return rect.anchoredPosition().y; };
                               }};
// Nothing sets a start colour, so the row relies on a new Image having green at 1. Half time gives
// 0.6 with Linear and 1 - 0.8 * 0.75 = 0.4 with OutQuad.
const TweenKindCase kImageColor{"ImageColor", 1, 0.2f, [](Ease ease) {
                                  Image& image = NewElement<Image>();
                                  TweenColor(image, {0.2f, 0.2f, 0.2f, 1}, 0.5f).SetEase(ease);
                                  return [&image] { return image.color.g; };
                                }};
const TweenKindCase kGroupFade{"GroupFade", 1, 0, [](Ease ease) {
                                 auto& group = NewElement<CanvasGroup>();
                                 TweenFade(group, 0, 0.5f).SetEase(ease);
                                 return [&group] { return group.alpha; };
                               }};
// Fading a Text changes the alpha of its colour, while a CanvasGroup has an alpha field of its
// own.
const TweenKindCase kTextFade{"TextFade", 1, 0, [](Ease ease) {
                                Text& text = NewElement<Text>();
                                TweenFade(text, 0, 0.5f).SetEase(ease);
                                return [&text] { return text.color.a; };
                              }};
// Runs down from the fillAmount of 1 that a new Image has, so half time with Linear is 1 - 0.65 *
// 0.5 = 0.675.
const TweenKindCase kFill{"Fill", 1, 0.35f, [](Ease ease) {
                            Image& bar = NewElement<Image>();
                            TweenFill(bar, 0.35f, 0.5f).SetEase(ease);
                            return [&bar] { return bar.fillAmount; };
                          }};
const TweenKindCase kSliderValue{"SliderValue", 0, 0.75f, [](Ease ease) {
                                   Slider& slider = NewElement<Slider>();
                                   TweenValue(slider, 0.75f, 0.5f).SetEase(ease);
                                   return [&slider] { return slider.value(); };
                                 }};

// Adds only rows: the test body is the TEST_P for TweenKinds in transform_tweens_test.cpp, which
// must be linked into the same program for these to run. The Interface prefix keeps them apart
// from the rows there.
INSTANTIATE_TEST_SUITE_P(Interface, TweenKinds,
                         testing::Combine(testing::Values(kAnchoredY, kImageColor, kGroupFade,
                                                          kTextFade, kFill, kSliderValue),
                                          testing::Values(kDefaultEase, Ease::Linear)),
                         TweenKindName);

using UiTweens = TweenFixture;

TEST_F(UiTweens, FlashingMarkerLoopsUntilKilled) {
  Image& marker = NewElement<Image>();
  TweenHandle flashing =
      TweenColor(marker, {1, 0.8f, 0, 1}, 0.35f).SetLoopsYoyo().SetEase(Ease::Linear);
  Seconds(0.35 * 3);
  EXPECT_NEAR(marker.color.b, 0, 1e-4f);  // three passes: ends forth
  // Kill leaves the colour where it stands, without jumping to either end of the loop.
  flashing.Kill();
  const Color held = marker.color;
  Seconds(1);
  EXPECT_EQ(marker.color, held);
}

TEST_F(UiTweens, SliderTweenRaisesValueChangedOnEveryStep) {
  Slider& slider = NewElement<Slider>();
  int changes = 0;
  slider.onValueChanged.Add([&](float) { ++changes; });
  TweenValue(slider, 1, 1.0f);
  Seconds(1);
  // One event for each of the 60 frames. Even the last and smallest step of the default OutQuad
  // changes the value, by (1/60)^2 or about 0.0003.
  EXPECT_EQ(changes, 60);
  EXPECT_EQ(slider.value(), 1.0f);
}

TEST_F(UiTweens, DestroyedElementEndsItsTween) {
  auto& group = NewElement<CanvasGroup>();
  TweenHandle fade = TweenFade(group, 0, 1.0f);
  Destroy(group.gameObject());
  EXPECT_FALSE(fade.IsActive());
  // Ticking on past the destroyed group checks that the ended tween no longer writes to it.
  Seconds(1);
}

}  // namespace
}  // namespace engine
