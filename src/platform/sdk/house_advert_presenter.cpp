/*
 * Builds the house advert from UI elements and stops game time while it is up. Present creates the
 * canvas and a HouseAdvertCard, which holds the countdown, the saved time scale and the callback,
 * then wires the close button to the card. The card counts down by itself, but only the button
 * ends the advert: Close picks the ending from the time left, restores the time scale, destroys
 * the advert and reports.
 */
#include "platform/sdk/house_advert_presenter.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.02f, 0.03f, 0.08f, 0.92f};
constexpr Color kCard{0.16f, 0.22f, 0.46f, 1};
constexpr Color kBanner{0.98f, 0.76f, 0.18f, 1};
constexpr Color kWaiting{0.45f, 0.47f, 0.55f, 1};
constexpr Color kReady{0.22f, 0.74f, 0.33f, 1};
constexpr Color kInk{0.05f, 0.05f, 0.1f, 1};

RectTransform& Element(std::string name, Transform& parent, glm::vec2 size, glm::vec2 anchor,
                       glm::vec2 offset) {
  RectTransform& rect = CreateUiElement(std::move(name), &parent);
  rect.SetAnchors(anchor, anchor);
  // With the pivot equal to the anchor, the offset runs from a point of the parent to the same
  // point of the element: anchor {0.5, 1} with offset {0, -70} sets the top edge 70 units from the
  // parent's top edge.
  rect.pivot = anchor;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(offset);
  return rect;
}

Image& Panel(std::string name, Transform& parent, glm::vec2 size, glm::vec2 anchor,
             glm::vec2 offset, Color color, float cornerRadius) {
  Image& image =
      Element(std::move(name), parent, size, anchor, offset).gameObject().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  image.outlineWidth = 6;
  image.outlineColor = kInk;
  return image;
}

Text& Label(std::string name, Transform& parent, std::string text, glm::vec2 size, glm::vec2 anchor,
            glm::vec2 offset, float fontSize) {
  Text& label =
      Element(std::move(name), parent, size, anchor, offset).gameObject().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = colors::kWhite;
  label.alignment = {HorizontalAlign::Center, VerticalAlign::Middle};
  label.outlineWidth = 4;
  label.outlineColor = kInk;
  // Otherwise a label lying over the close button could take its presses.
  label.raycastTarget = false;
  return label;
}

// Counts the advert down and ends it when the close button is pressed.
class HouseAdvertCard final : public Component {
 public:
  double secondsLeft = 0;
  float pausedTimeScale = 1;  // restored when the advert closes
  // Held until Close takes it; an empty one marks the advert as already closed.
  AdPresenter::Finished finished;
  Ref<Image> closeFace;
  Ref<Text> closeLabel;
  Ref<Text> countdownLabel;

  // The labels are created empty, and an advert with no countdown would never get its text from
  // Update, which returns early.
  void Start() override { ShowCountdown(); }

  void Update() override {
    if (secondsLeft <= 0) return;
    // Unscaled time is needed because Present sets the time scale to 0; scaled time would never
    // advance the countdown.
    secondsLeft -= Engine::Current().time().unscaledDeltaTime();
    ShowCountdown();
  }

  void Close() {
    if (!finished) return;
    const AdvertEnding ending =
        secondsLeft <= 0 ? AdvertEnding::WatchedThrough : AdvertEnding::ClosedEarly;
    // Taken out of the card first, so a second Close does nothing and the callback does not depend
    // on the card after Destroy.
    auto finish = std::exchange(finished, nullptr);
    // Restored before the callback runs, so that an advert presented from it saves the game's own
    // scale and not 0.
    Engine::Current().time().SetTimeScale(pausedTimeScale);
    Destroy(gameObject());
    finish(ending);
  }

 private:
  void ShowCountdown() {
    const bool earned = secondsLeft <= 0;
    if (countdownLabel) {
      // Rounding up shows 5 for 4.2 seconds left, and keeps 1 on screen until the time is really
      // up.
      countdownLabel->text =
          earned ? "REWARD EARNED!"
                 : "REWARD IN " + std::to_string(static_cast<int>(std::ceil(secondsLeft)));
    }
    if (closeFace) closeFace->color = earned ? kReady : kWaiting;
    if (closeLabel) closeLabel->text = earned ? "CLOSE" : "SKIP";
  }
};

}  // namespace

void HouseAdvertPresenter::Present(const HouseAdvert& advert, Finished finished) {
  RectTransform& root = CreateUiElement("HouseAdvert", nullptr);
  // Keeps the advert through a scene change; losing it would leave time stopped and the callback
  // uncalled.
  DontDestroyOnLoad(root.gameObject());
  root.gameObject().AddComponent<Canvas>().sortOrder = kSortOrder;
  auto& card = root.gameObject().AddComponent<HouseAdvertCard>();
  card.secondsLeft = advert.seconds;
  // A phone's advert takes the screen from the app, which stops; the game behind this one
  // stands still the same way.
  Time& time = Engine::Current().time();
  // Must be read before the next line, or Close would restore 0 and the game would stay frozen.
  card.pausedTimeScale = time.timeScale();
  time.SetTimeScale(0);
  card.finished = std::move(finished);

  RectTransform& backdrop = CreateUiElement("Backdrop", &root.transform());
  backdrop.Stretch();
  backdrop.gameObject().AddComponent<Image>().color = kBackdrop;  // takes every press

  Image& face = Panel("Card", root.transform(), {900, 1300}, {0.5f, 0.5f}, {0, 0}, kCard, 60);
  Transform& body = face.transform();
  Panel("Banner", body, {760, 150}, {0.5f, 1}, {0, -70}, kBanner, 50).raycastTarget = false;
  Label("Title", body, "HOUSE ADVERT", {700, 130}, {0.5f, 1}, {0, -80}, 72);
  Label("Pitch", body, "SHARPEN YOUR BLADE\nPARRY. RIPOSTE. WIN.", {820, 300}, {0.5f, 0.5f},
        {0, 190}, 56);
  Label("Hint", body, "WATCH TO THE END\nTO EARN YOUR REWARD", {800, 160}, {0.5f, 0.5f}, {0, -40},
        40);
  card.countdownLabel = &Label("Countdown", body, "", {800, 120}, {0.5f, 0}, {0, 360}, 60);

  // The button spans 120 to 270 units from the card's bottom edge, clear of the countdown that
  // starts at 360. The radius of 75 is half its height, which rounds the ends fully.
  Image& close = Panel("AdvertCloseButton", body, {420, 150}, {0.5f, 0}, {0, 120}, kWaiting, 75);
  card.closeFace = &close;
  card.closeLabel = &Label("Label", close.transform(), "", {380, 130}, {0.5f, 0.5f}, {0, 0}, 60);
  // The handler holds a Ref and tests it, so a press arriving after the card is gone does nothing.
  Ref<HouseAdvertCard> owner = &card;
  close.gameObject().AddComponent<Button>().onClick.Add([owner] {
    if (owner) owner->Close();
  });
}

}  // namespace engine
