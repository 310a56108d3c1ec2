/*
 * Makes the interface's elements in layers: Element places a box, Card, Icon and Label put an
 * image or text on one, and PushButton, RoundButton, Bar and Popup are put together from those.
 * The builders create objects under the parent they are given and return references to what they
 * made, so a caller can adjust it afterwards. Pointer handling is settled here too: icons, labels,
 * highlights and bar fills are switched off as targets, which leaves a press to the card or
 * backdrop beneath.
 */
#include "ui/ui_kit.h"

#include <algorithm>

namespace game::ui {
namespace {

constexpr float kOutline = 6;
constexpr glm::vec2 kShadowOffset{0, -12};
constexpr float kShadowSoftness = 10;

// Lighter rim on top of a button: reads as a glossy bevel.
constexpr float kHighlightShare = 0.42f;
constexpr float kHighlightAlpha = 0.28f;

void AddOutlineAndShadow(engine::Image& image) {
  image.outlineWidth = kOutline;
  image.outlineColor = palette::kInk;
  image.shadowColor = palette::kShade;
  image.shadowOffset = kShadowOffset;
  image.shadowSoftness = kShadowSoftness;
}

// The glossy upper band of a button face, drawn inside its outline.
void AddHighlight(engine::Transform& face, glm::vec2 size, float cornerRadius) {
  // Two outline widths are kept free at each side: a 400 x 144 face gets a band 376 wide and about
  // 60 high, its top 12 below the face's top.
  const glm::vec2 band{size.x - 4 * kOutline, size.y * kHighlightShare};
  engine::RectTransform& rect = Element("Highlight", face, band, {{0.5f, 1}, {0, -2 * kOutline}});
  engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
  image.color = engine::WithAlpha(engine::colors::kWhite, kHighlightAlpha);
  // The corner shrinks with the inset, from 72 to 60 on that face; the floor of 0 matters for
  // radii under 12.
  image.cornerRadius = std::max(0.0f, cornerRadius - 2 * kOutline);
  image.raycastTarget = false;
}

}  // namespace

engine::RectTransform& Element(std::string name, engine::Transform& parent, glm::vec2 size,
                               Place place) {
  engine::RectTransform& rect = engine::CreateUiElement(std::move(name), &parent);
  rect.SetAnchors(place.anchor, place.anchor);
  // With the pivot at the same fraction as the anchor, the offset separates matching points:
  // anchor {1, 1} and offset {30, 30} push the top right corner 30 past the parent's on both axes.
  rect.pivot = place.anchor;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(place.offset);
  return rect;
}

engine::RectTransform& StretchedElement(std::string name, engine::Transform& parent) {
  engine::RectTransform& rect = engine::CreateUiElement(std::move(name), &parent);
  rect.Stretch();
  return rect;
}

engine::Canvas& ScreenCanvas(std::string name, engine::Transform& parent, int sortOrder) {
  engine::RectTransform& rect = engine::CreateUiElement(std::move(name), &parent);
  engine::Canvas& canvas = rect.gameObject().AddComponent<engine::Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.SetEnabled(false);
  return canvas;
}

// Leaves raycastTarget as the image has it, unlike Icon, so a caller that wants a purely
// decorative card has to clear it.
engine::Image& Card(std::string name, engine::Transform& parent, glm::vec2 size, Place place,
                    engine::Color color, float cornerRadius) {
  engine::Image& image =
      Element(std::move(name), parent, size, place).gameObject().AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  AddOutlineAndShadow(image);
  return image;
}

engine::Image& Icon(std::string name, engine::Transform& parent, engine::SpriteShape shape,
                    glm::vec2 size, Place place, engine::Color color) {
  engine::Image& image =
      Element(std::move(name), parent, size, place).gameObject().AddComponent<engine::Image>();
  image.sprite = engine::Sprite::Shape(shape);
  image.color = color;
  image.raycastTarget = false;
  return image;
}

engine::Image& Backdrop(engine::Transform& parent, engine::Color color) {
  engine::Image& image =
      StretchedElement("Backdrop", parent).gameObject().AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& Label(std::string name, engine::Transform& parent, std::string_view text,
                    glm::vec2 size, Place place, LabelStyle style) {
  engine::Text& label =
      Element(std::move(name), parent, size, place).gameObject().AddComponent<engine::Text>();
  label.text = std::string(text);
  label.fontSize = style.fontSize;
  label.color = style.color;
  label.alignment = {style.align, engine::VerticalAlign::Middle};
  label.outlineWidth = style.outlineWidth;
  label.outlineColor = palette::kInk;
  label.raycastTarget = false;
  return label;
}

engine::Button& PushButton(std::string name, engine::Transform& parent, std::string_view text,
                           glm::vec2 size, Place place, engine::Color color, float fontSize) {
  // Half the shorter side gives fully rounded ends, and a circle when the sides are equal: 400 x
  // 144 has radius 72, and its label box is 0.6 * 72 = 43.2 narrower than the face.
  const float radius = std::min(size.x, size.y) * 0.5f;
  engine::Image& face = Card(std::move(name), parent, size, place, color, radius);
  AddHighlight(face.transform(), size, radius);
  if (!text.empty()) {
    engine::Text& label = Label("Label", face.transform(), text, size - glm::vec2(0.6f * radius, 0),
                                {}, {.fontSize = fontSize});
    label.wrap = false;
  }
  return face.gameObject().AddComponent<engine::Button>();
}

engine::Button& RoundButton(std::string name, engine::Transform& parent, engine::SpriteShape icon,
                            float diameter, Place place, engine::Color color) {
  // The empty text means no label child is made, so ButtonLabel is not for these buttons.
  engine::Button& button =
      PushButton(std::move(name), parent, "", {diameter, diameter}, place, color);
  if (icon != engine::SpriteShape::kNone) {
    Icon("Icon", button.transform(), icon, glm::vec2(diameter * 0.55f), {}, engine::colors::kWhite);
  }
  return button;
}

engine::Button& CloseButton(engine::Transform& card, float overhang) {
  // At the default overhang, 30 of the button's 144 units stand out past the corner on each axis
  // and 114 lie over the card.
  return RoundButton("CloseButton", card, engine::SpriteShape::kCross, 144,
                     {{1, 1}, {overhang, overhang}}, palette::kRed);
}

engine::Image& Bar(std::string name, engine::Transform& parent, glm::vec2 size, Place place,
                   engine::Color fill) {
  engine::Image& track = Card(std::move(name), parent, size, place, palette::kTrack, size.y / 2);
  engine::Image& bar =
      StretchedElement("Fill", track.transform()).gameObject().AddComponent<engine::Image>();
  bar.color = fill;
  bar.cornerRadius = size.y / 2;
  bar.outlineWidth = kOutline;
  bar.outlineColor = palette::kInk;
  bar.raycastTarget = false;
  return bar;
}

PopupParts Popup(engine::Transform& screen, glm::vec2 size, std::string_view title,
                 PopupLook look) {
  Backdrop(screen);
  engine::Image& card = Card("Card", screen, size, {}, palette::kCard, 56);
  const glm::vec2 ribbonSize{size.x * 0.8f, look.ribbonHeight};
  // The ribbon's pivot is on its top edge, so raising it by half its height centres it on the
  // card's top edge: 140 high, it reaches 70 above and 70 below.
  engine::Image& ribbon =
      Card("Ribbon", card.transform(), ribbonSize, {{0.5f, 1}, {0, look.ribbonHeight / 2}},
           look.ribbon, std::min(70.0f, look.ribbonHeight / 2));
  AddHighlight(ribbon.transform(), ribbonSize, std::min(70.0f, look.ribbonHeight / 2));
  engine::Text& label = Label("Title", ribbon.transform(), title, ribbonSize - glm::vec2(60, 10),
                              {}, {.fontSize = look.titleSize, .outlineWidth = 7});
  return {card, label};
}

// Needs a text in the button's tree: the search result is dereferenced directly, and PushButton
// makes a label only for non-empty text.
engine::Text& ButtonLabel(engine::Button& button) {
  return *button.gameObject().GetComponentInChildren<engine::Text>();
}

}  // namespace game::ui
