// The power-up pictures, drawn from the toolkit's shapes like stickers: white or coloured parts,
// each on a slightly larger ink copy of itself so that it reads on any card colour.
#include "ui/build/power_up_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include <glm/trigonometric.hpp>

#include "progression/power_up_picture.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// The share is taken of the smaller side so that thin parts get a thin rim: a bar of 76 by 12 gets
// 0.84, a heart of 86 by 78 gets 5.46.
constexpr float kInkRim = 0.07f;  // of the part's smaller side
const engine::Color kSteel = engine::ColorFromRgb(0xe8ecff);
const engine::Color kHilt = engine::ColorFromRgb(0x8a5a2b);
const engine::Color kSkin = engine::ColorFromRgb(0xffd2a6);
const engine::Color kHeartRed = engine::ColorFromRgb(0xff3b5c);

// Draws in a square picture whose units run from -50 to 50 on both axes.
class Sketch {
 public:
  // Divides by 100 because the units span -50 to 50. A picture of 150 draws 1.5 per unit and one
  // of 92 draws 0.92, so a recipe works at any size.
  Sketch(engine::Transform& picture, float size) : picture_(picture), scale_(size / 100) {}

  // Draws the ink copy first and the coloured part over it. The copy is larger by the rim on each
  // side and shifted down by 0.6 of it, which makes the lower edge heavier. For a 40 by 40 plus
  // the rim is 2.8: the ink measures 45.6, and shows 4.48 below and 1.12 above.
  void Part(SpriteShape shape, glm::vec2 at, glm::vec2 size, engine::Color color,
            float degrees = 0) const {
    const float rim = std::min(size.x, size.y) * kInkRim;
    Place(shape, at + glm::vec2(0, -rim * 0.6f), size + glm::vec2(2 * rim), palette::kInk, degrees);
    Place(shape, at, size, color, degrees);
  }
  // Without the ink rim: highlights and small details.
  void Detail(SpriteShape shape, glm::vec2 at, glm::vec2 size, engine::Color color,
              float degrees = 0) const {
    Place(shape, at, size, color, degrees);
  }

 private:
  // The one place where units become real sizes. Positions count from the picture's centre, and
  // each call adds a new child, so parts drawn later lie over earlier ones.
  void Place(SpriteShape shape, glm::vec2 at, glm::vec2 size, engine::Color color,
             float degrees) const {
    engine::Image& image =
        ui::Icon("Part", picture_, shape, size * scale_, {{0.5f, 0.5f}, at * scale_}, color);
    // kNone is a plain rectangle, so its corners are rounded here by 0.3 of the shorter side. The
    // radius is scaled like the size, to keep the same look in small pictures.
    if (shape == SpriteShape::kNone) image.cornerRadius = std::min(size.x, size.y) * scale_ * 0.3f;
    image.transform().SetLocalEulerAngles({0, 0, degrees});
  }

  // Borrowed, not owned: the sketch must not be used after its picture is destroyed.
  engine::Transform& picture_;
  float scale_;
};

// A sword pointing up and to the right, `length` units long from pommel to tip.
void Sword(const Sketch& s, glm::vec2 centre, float length, float degrees) {
  // At 0 degrees the sword points straight up, hence the added 90 for the direction vector. An
  // angle of -45 gives (0.71, 0.71), up and to the right; 45 leans it to the left.
  const float radians = glm::radians(degrees + 90);
  const glm::vec2 along{std::cos(radians), std::sin(radians)};
  // Turns a share of the length into a point along the sword, with 0 at its centre. The tip piece
  // sits at 0.5 and the pommel at -0.5, so their centres are exactly `length` apart and their
  // outlines reach a little further.
  const auto at = [&](float share) { return centre + along * (share * length); };
  // The blade covers shares -0.26 to 0.46. It starts under the guard and runs into the tip, which
  // begins at 0.43, so no gap shows between them.
  s.Part(SpriteShape::kNone, at(0.1f), {length * 0.14f, length * 0.72f}, kSteel, degrees);
  s.Part(SpriteShape::kTriangle, at(0.5f), {length * 0.14f, length * 0.14f}, kSteel, degrees);
  s.Part(SpriteShape::kNone, at(-0.26f), {length * 0.42f, length * 0.09f}, palette::kYellow,
         degrees);
  s.Part(SpriteShape::kNone, at(-0.38f), {length * 0.09f, length * 0.2f}, kHilt, degrees);
  s.Part(SpriteShape::kCircle, at(-0.5f), glm::vec2(length * 0.12f), palette::kYellow);
}

void Healing(const Sketch& s) {
  s.Part(SpriteShape::kHeart, {0, -2}, {86, 78}, kHeartRed);
  s.Detail(SpriteShape::kCircle, {-20, 14}, {16, 12},
           engine::WithAlpha(engine::colors::kWhite, 0.6f));
  s.Part(SpriteShape::kPlus, {0, -4}, {40, 40}, engine::colors::kWhite);
}

void Damage(const Sketch& s) {
  Sword(s, {-6, -6}, 84, -45);
  s.Part(SpriteShape::kChevron, {30, 30}, {26, 30}, palette::kYellow, 90);
  s.Part(SpriteShape::kChevron, {30, 14}, {26, 30}, palette::kYellow, 90);
}

void GrowWeapon(const Sketch& s) {
  s.Part(SpriteShape::kRing, {0, 0}, {92, 92}, engine::WithAlpha(engine::colors::kWhite, 0.9f));
  Sword(s, {0, 0}, 70, -45);
  for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
    const float radians = glm::radians(degrees);
    // The triangle points up when unturned, so subtracting 90 makes each one point away from the
    // centre. At 45 degrees it sits near (27, 27) and is turned by -45, to the upper right.
    s.Part(SpriteShape::kTriangle, {38 * std::cos(radians), 38 * std::sin(radians)}, {18, 16},
           palette::kYellow, degrees - 90);
  }
}

// The coins overlap on purpose; the top one is drawn last and so lies in front, with the plus over
// all of them.
void GoldDigger(const Sketch& s) {
  s.Part(SpriteShape::kCoin, {-18, -18}, {54, 54}, palette::kYellow);
  s.Part(SpriteShape::kCoin, {16, -10}, {54, 54}, palette::kYellow);
  s.Part(SpriteShape::kCoin, {-2, 18}, {54, 54}, palette::kYellow);
  s.Part(SpriteShape::kPlus, {32, 32}, {28, 28}, palette::kGreen);
}

void HeartDrop(const Sketch& s) {
  s.Part(SpriteShape::kHeart, {0, -12}, {70, 62}, kHeartRed);
  s.Part(SpriteShape::kTriangle, {0, 36}, {24, 20}, engine::colors::kWhite, 180);
  s.Part(SpriteShape::kCircle, {-30, 26}, {12, 12}, engine::colors::kWhite);
  s.Part(SpriteShape::kCircle, {30, 24}, {12, 12}, engine::colors::kWhite);
}

void HeartHeal(const Sketch& s) {
  s.Part(SpriteShape::kHeart, {-6, -6}, {84, 76}, kHeartRed);
  s.Part(SpriteShape::kHeart, {28, 26}, {36, 32}, palette::kPink);
  s.Part(SpriteShape::kPlus, {-6, -8}, {34, 34}, engine::colors::kWhite);
}

void PiercingDamage(const Sketch& s) {
  s.Part(SpriteShape::kRing, {8, 0}, {58, 58}, palette::kBlue);
  // The shaft is drawn after the ring so that it appears to pass through. It ends at 34, inside
  // the head that starts at 29.
  s.Part(SpriteShape::kNone, {-4, 0}, {76, 12}, kSteel);
  s.Part(SpriteShape::kTriangle, {40, 0}, {24, 22}, kSteel, -90);
  s.Part(SpriteShape::kChevron, {-40, 0}, {14, 24}, palette::kYellow, 180);
}

void BigHead(const Sketch& s) {
  s.Part(SpriteShape::kNone, {0, -38}, {40, 22}, palette::kRed);
  s.Part(SpriteShape::kCircle, {0, 6}, {78, 78}, kSkin);
  s.Detail(SpriteShape::kCircle, {-15, 12}, {14, 16}, palette::kInk);
  s.Detail(SpriteShape::kCircle, {15, 12}, {14, 16}, palette::kInk);
  s.Detail(SpriteShape::kNone, {0, -14}, {26, 6}, palette::kInk);
  s.Part(SpriteShape::kTriangle, {-38, 40}, {16, 16}, palette::kYellow, 45);
  s.Part(SpriteShape::kTriangle, {38, 40}, {16, 16}, palette::kYellow, -45);
}

void DisarmChance(const Sketch& s) {
  // Leans the opposite way from the sword in Damage, and the red cross then goes on top of it.
  Sword(s, {4, 4}, 74, 45);
  s.Part(SpriteShape::kCross, {0, 0}, {70, 70}, palette::kRed);
}

void Armor(const Sketch& s) {
  // The shield is a square and a downward triangle of equal width. They overlap between -16 and 5,
  // so the two read as one outline.
  s.Part(SpriteShape::kRoundedSquare, {0, 12}, {72, 56}, kSteel);
  s.Part(SpriteShape::kTriangle, {0, -20}, {72, 50}, kSteel, 180);
  // The inner face repeats the two shapes as details, because a rim around each would draw ink
  // lines across the shield.
  s.Detail(SpriteShape::kRoundedSquare, {0, 12}, {54, 40}, palette::kBlue);
  s.Detail(SpriteShape::kTriangle, {0, -16}, {54, 36}, palette::kBlue, 180);
  s.Detail(SpriteShape::kStar, {0, 6}, {34, 34}, palette::kYellow);
}

// Ties a sprite name to the function that draws it. The name is a view, so it must refer to text
// that outlives the table, as the literals below do.
struct PictureRecipe {
  std::string_view sprite;  // as the power-up table names it
  std::function<void(const Sketch&)> draw;
};

// A new power-up sprite needs an entry here, since a name without one gets no child under the
// holder. The text becomes the child object's name and has to match the table's spelling.
const PictureRecipe kRecipes[] = {
    {"heart", Healing},         {"sword", Damage},        {"grow", GrowWeapon},
    {"coin", GoldDigger},       {"heartdrop", HeartDrop}, {"bigheart", HeartHeal},
    {"pierce", PiercingDamage}, {"head", BigHead},        {"disarm", DisarmChance},
    {"shield", Armor},
};

}  // namespace

// Draws all ten pictures under every holder and leaves them inactive, so changing the picture
// later needs no drawing, at the cost of ten hidden sets of shapes per icon. The component is
// added once the children exist.
PowerUpPicture& AddPowerUpPictures(engine::Transform& parent, float size, const ui::Place& place) {
  engine::RectTransform& holder = ui::Element("Icon", parent, glm::vec2(size), place);
  for (const PictureRecipe& recipe : kRecipes) {
    engine::RectTransform& picture =
        ui::Element(std::string(recipe.sprite), holder.transform(), glm::vec2(size));
    // The sketch is a temporary that lasts for this one call, so a recipe must not keep a
    // reference to it.
    recipe.draw(Sketch(picture.transform(), size));
    picture.gameObject().SetActive(false);
  }
  return holder.gameObject().AddComponent<PowerUpPicture>();
}

}  // namespace game
