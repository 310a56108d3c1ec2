#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

// The interface's look, in one place: a bright portrait mobile style on the 1080x1920 reference
// layout, with rounded, outlined, shadowed buttons and bold white outlined text.
// Read at arm's length on a 540x960 phone (half the reference), no text is set below 44 units
// (22 pixels there), no button is less than 144 units (72 pixels, a fingertip) on its shorter
// side, and light numbers keep their dark outline against any background.
namespace game::ui {

namespace palette {
inline const engine::Color kInk = engine::ColorFromRgb(0x1b1d3a);        // outlines, dark text
inline const engine::Color kShade{0.05f, 0.05f, 0.15f, 0.45f};           // drop shadows
inline const engine::Color kDim{0.04f, 0.05f, 0.14f, 0.72f};             // behind popups
inline const engine::Color kCard = engine::ColorFromRgb(0x3a3f8f);       // popup bodies
inline const engine::Color kCardLight = engine::ColorFromRgb(0x5158c4);  // rows inside cards
inline const engine::Color kGreen = engine::ColorFromRgb(0x39d353);
inline const engine::Color kBlue = engine::ColorFromRgb(0x2f9bff);
inline const engine::Color kYellow = engine::ColorFromRgb(0xffcc1f);
inline const engine::Color kOrange = engine::ColorFromRgb(0xff8a1f);
inline const engine::Color kRed = engine::ColorFromRgb(0xff3b4e);
inline const engine::Color kPink = engine::ColorFromRgb(0xff5fa8);
inline const engine::Color kPurple = engine::ColorFromRgb(0x9b5cff);
inline const engine::Color kTeal = engine::ColorFromRgb(0x1fd1c1);
inline const engine::Color kTrack = engine::ColorFromRgb(0x23265a);   // empty bars
inline const engine::Color kMarker = engine::ColorFromRgb(0xf2f3ff);  // uncleared sections
}  // namespace palette

// Where an element hangs: a point of the parent (0..1 on each axis) and the offset from it, in
// reference units. The element's own pivot is at the same fraction, so {0.5, 1} with y = -40
// puts its top edge 40 units below the parent's top edge.
struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 offset{0, 0};
};

engine::RectTransform& Element(std::string name, engine::Transform& parent, glm::vec2 size,
                               Place place = {});
// Fills the parent's whole rectangle.
engine::RectTransform& StretchedElement(std::string name, engine::Transform& parent);

// A root canvas for one screen, closed until the game opens it.
engine::Canvas& ScreenCanvas(std::string name, engine::Transform& parent, int sortOrder);

// A rounded, outlined rectangle with a drop shadow.
engine::Image& Card(std::string name, engine::Transform& parent, glm::vec2 size, Place place,
                    engine::Color color, float cornerRadius = 36);
// A procedural icon; no outline, no shadow.
engine::Image& Icon(std::string name, engine::Transform& parent, engine::SpriteShape shape,
                    glm::vec2 size, Place place, engine::Color color);
// A full-screen shade that also keeps the pointer off what lies beneath.
engine::Image& Backdrop(engine::Transform& parent, engine::Color color = palette::kDim);

struct LabelStyle {
  float fontSize = 64;
  engine::Color color = engine::colors::kWhite;
  engine::HorizontalAlign align = engine::HorizontalAlign::Center;
  float outlineWidth = 5;
};
// Bold white outlined text, centred vertically in its box; not a pointer target.
engine::Text& Label(std::string name, engine::Transform& parent, std::string_view text,
                    glm::vec2 size, Place place, LabelStyle style = {});

// A rounded button with a centred label on a child named "Label" (when `text` is not empty).
engine::Button& PushButton(std::string name, engine::Transform& parent, std::string_view text,
                           glm::vec2 size, Place place, engine::Color color, float fontSize = 60);
// A round button showing an icon (none for kNone), for close, settings and the like.
engine::Button& RoundButton(std::string name, engine::Transform& parent, engine::SpriteShape icon,
                            float diameter, Place place, engine::Color color);
// The red round cross in a card's corner, standing out of it by `overhang` (less for a card
// that reaches near the screen's edge, so the cross stays whole on screen).
engine::Button& CloseButton(engine::Transform& card, float overhang = 30);

// A horizontal bar: the track with a filled image on top, returned (fill 0..1).
engine::Image& Bar(std::string name, engine::Transform& parent, glm::vec2 size, Place place,
                   engine::Color fill);

struct PopupLook {
  engine::Color ribbon = palette::kOrange;
  float ribbonHeight = 140;
  float titleSize = 84;
};
struct PopupParts {
  engine::Image& card;
  engine::Text& title;
};
// A popup: the dimmed screen, a card in its middle and a ribbon across the card's top edge
// carrying the title.
PopupParts Popup(engine::Transform& screen, glm::vec2 size, std::string_view title,
                 PopupLook look = {});

// The label a PushButton was made with.
engine::Text& ButtonLabel(engine::Button& button);

}  // namespace game::ui
