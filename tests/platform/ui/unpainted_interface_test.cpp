#include "platform/render/null_renderer.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using test_support::UiFixture;

// Made before the fixture's engine, which draws with it; as large as the fixture's screen.
struct HeadlessRenderer {
  HeadlessRenderer() { renderer.SetWantsUi(false); }
  NullRenderer renderer;
};

// An interface that nobody paints during the frame, as in a headless run: the frame gathers it
// for the pointer only.
class UnpaintedInterface : private HeadlessRenderer, public UiFixture {
 protected:
  UnpaintedInterface() : UiFixture(&renderer), canvas(MakeCanvas("Menu")) {}

  Canvas& canvas;
};

TEST_F(UnpaintedInterface, ThePointerReachesWhatIsShownAndNotWhatAMaskHides) {
  int shownClicks = 0;
  int hiddenClicks = 0;
  MakeButton("play", canvas, {200, 100}, {0, 0}).onClick.Add([&] { ++shownClicks; });
  Image& window = MakeImage("window", canvas, {200, 200}, {0, 400});
  window.gameObject().AddComponent<RectMask>();
  MakeButton("outside", window, {200, 100}, {0, 300}).onClick.Add([&] { ++hiddenClicks; });
  Frame();
  Tap(Pixel({0, 0}));
  Tap(Pixel({0, 700}));
  EXPECT_EQ(shownClicks, 1);
  EXPECT_EQ(hiddenClicks, 0);
}

TEST_F(UnpaintedInterface, APictureTakenAfterTheFrameIsLaidOutToBePainted) {
  MakeImage("card", canvas, {400, 200}, {100, 0});
  Frame();
  UiDrawList list;
  ui.BuildDrawList(list);
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_FLOAT_EQ(list.quads[0].rect.x, 270 + 50 - 100);
  EXPECT_FLOAT_EQ(list.quads[0].rect.y, 480 - 50);
}

}  // namespace
}  // namespace engine
