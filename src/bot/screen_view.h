#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Engine;
}

namespace bot {

// A body or a flying thing as the player sees it: where it is drawn, in window pixels with the
// origin at the bottom-left, and what it is called in the scene.
struct SeenThing {
  std::string name;
  glm::vec2 screen{0};
};

// An arrow or bomb in flight: where it is drawn and, once the missile watch has followed it for
// a few frames, how it moves beside the fighter (the camera's own motion taken out).
struct SeenMissile {
  std::string name;
  glm::vec2 screen{0};
  glm::vec2 velocity{0};      // pixels per frame
  glm::vec2 acceleration{0};  // pixels per frame, per frame

  // A bomb is lobbed and falls under gravity; an arrow flies straight.
  [[nodiscard]] bool falls() const { return name.starts_with("Bomb"); }
};

// An enemy on screen: its body and, while it holds one, its weapon's tip.
struct SeenEnemy {
  SeenThing body;
  std::optional<glm::vec2> tip;  // may lie past the window's edge
  // Still in the fight: its health bar is shown over it (it goes when the enemy falls).
  bool standing = true;
  // A star glints on its blade: a blow sets out in a moment, or has just set out.
  bool glinting = false;
};

// A button on screen: its object's name, the text written on it (upper case) and the point a
// finger would press. One shown greyed out (an offer's way out that counts down first) does
// not take presses yet.
struct SeenButton {
  std::string name;
  std::string label;
  glm::vec2 centre{0};
  bool pressable = true;
  std::vector<std::string> texts;  // everything written on it, upper case, the label first
};

// A text shown on the interface: its object's name and what it reads, upper case.
struct SeenText {
  std::string name;
  std::string text;
};

// One frame of what a player sees: the fighter, its weapon tip, the enemies, the arrows and
// bombs in flight and the buttons that a press would reach. Gathered from the scene's drawn
// positions through the game camera and from the interface as the event system sees it; it
// holds no reference into the scene.
struct ScreenView {
  glm::vec2 screenSize{540, 960};
  std::optional<glm::vec2> fighter;
  // None while the fighter holds no live weapon; may lie past the window's edge.
  std::optional<glm::vec2> fighterTip;
  std::vector<SeenEnemy> enemies;
  std::vector<SeenMissile> missiles;
  bool interfaceSeen = false;       // buttons and openArea were looked at
  std::vector<SeenButton> buttons;  // those a press would reach, greyed out or not
  std::vector<SeenText> texts;      // every text shown, on buttons or not
  // A point where a press reaches no button: the open play area, if there is one in view.
  std::optional<glm::vec2> openArea;

  // The fighter holds a weapon and a living enemy is in view (a fallen one is no fight).
  [[nodiscard]] bool Fighting() const;
  // The whole number that the text object `name` starts with, such as the coins in the top bar
  // or the tickets ("1/3"); empty when no such text is shown.
  [[nodiscard]] std::optional<int> NumberShown(std::string_view name) const;
};

// Marks the enemies still in the fight from the health bars shown (window pixels). Each bar
// belongs to the body nearest below it, the fighter's included: the fighter's own bar over a
// fallen enemy at its feet does not make that enemy stand.
void MarkStanding(std::optional<glm::vec2> fighter, const std::vector<glm::vec2>& bars,
                  std::vector<SeenEnemy>& enemies);

// The whole number a text starts with ("75", "1/3"), if it starts with one.
[[nodiscard]] std::optional<int> LeadingNumber(std::string_view text);

// Looks at the engine's current frame: the world (fighters, tips, missiles, whose names are
// matched by their start), then the interface (buttons, the open play area). Looking at the
// interface costs a walk of its whole tree, so a caller may leave it out and keep the buttons
// empty.
[[nodiscard]] ScreenView LookAt(engine::Engine& engine, bool withInterface = true);

}  // namespace bot
