/*
 * Builds a stage's scenery from primitives, in coordinates where x runs along the stage, y = 0 is
 * the floor's top and z = Size.z / 2 is its back edge. BuildStageBackdrop adds one pivot to the
 * layout and hands it to the function for the stage's theme, which places its pieces with
 * BuildShape, or with Repeat for evenly spaced rows. CountOver turns the stage's width into the
 * number of pieces. BehindTheFighters supplies the main background colour to those functions and
 * to outside callers, so both see the same value.
 */
#include "data/templates/stage_backdrop.h"

#include <cmath>

#include "data/templates/shape_parts.h"

namespace game {
namespace {

using Shape = PrimitiveShape;

// Alpha is kept and nothing is clamped: a factor above 1 brightens, so 0.5 times 1.2 gives 0.6.
Color Shade(Color color, float factor) {
  return {glm::vec3(color) * factor, color.a};
}

// Places `count` copies of `part`, evenly over the width, their x offsets added to the part's.
void Repeat(const ShapePart& part, int count, float width, engine::Transform& parent) {
  // Each copy stands in the middle of its own equal slot. Four copies over a width of 20 land at
  // -7.5, -2.5, 2.5 and 7.5, and none sits on the stage's ends.
  for (int i = 0; i < count; ++i) {
    ShapePart copy = part;
    copy.Offset.x += width * ((i + 0.5f) / static_cast<float>(count) - 0.5f);
    BuildShape(copy, parent, "Backdrop");
  }
}

// Rounds to the nearest whole count, so 20 / 3.5 = 5.7 gives 6 pieces and the real spacing differs
// a little from the one asked for. The minimum of 1 keeps a narrow stage furnished and later
// divisions by the count valid.
int CountOver(float width, float spacing) {
  return std::max(1, static_cast<int>(std::lround(width / spacing)));
}

// A flame that lights the wall about it: warm, glowing, with a flickering halo.
constexpr Color kFlame{1, 0.62f, 0.22f, 1};
constexpr float kFlameGlow = 0.95f;
constexpr float kFlameHalo = 1.3f;

// Part takes no halo, so it is set afterwards. It shows only because the glow is above zero.
ShapePart Flame(glm::vec3 at, glm::vec3 size) {
  ShapePart flame = Part(Shape::Cone, size, at, kFlame, glm::vec3(0), kFlameGlow);
  flame.Halo = kFlameHalo;
  return flame;
}

// Wall torches between `count` evenly spaced features (windows, bays): an iron bracket with a
// flame on top, `height` above the floor.
void TorchesBetween(int count, float height, float z, float width, engine::Transform& parent) {
  const Color iron{0.16f, 0.14f, 0.14f, 1};
  // Starting at 1 puts torches on the borders between the slots that Repeat fills. With count 4
  // and width 20 they stand at -5, 0 and 5, between features at -7.5, -2.5, 2.5 and 7.5. A count
  // of 1 gives no torch.
  for (int i = 1; i < count; ++i) {
    const float x = width * (static_cast<float>(i) / static_cast<float>(count) - 0.5f);
    BuildShape(Part(Shape::Cylinder, {0.12f, 0.45f, 0.12f}, {x, height, z}, iron), parent, "Torch");
    // The 0.4 is half the bracket's height plus half the flame's (0.225 + 0.175), so the flame
    // starts where the bracket ends. Change it together with either size.
    BuildShape(Flame({x, height + 0.4f, z}, {0.2f, 0.35f, 0.2f}), parent, "Flame");
  }
}

// A strip along the fighters' line that also catches their shadows.
void Runner(const StageParams& params, Color color, float depth, engine::Transform& parent) {
  // Only the player's spot decides the depth at which the strip lies.
  const float fightersLine = params.PlayerSpot.z;
  // The strip spans y from -0.005 to 0.015: its top clears the floor, so the two surfaces don't
  // flicker against each other, and its underside is sunk in.
  engine::MeshRenderer& runner =
      BuildShape(Part(Shape::Box, {params.Size.x, 0.02f, depth}, {0, 0.005f, fightersLine}, color),
                 parent, "Runner");
  runner.receivesBlobShadows = true;
}

// Ground reaching away behind the stage, under its outdoor scenery.
void FarGround(const StageParams& params, Color color, engine::Transform& parent) {
  constexpr float kReach = 40;
  // Starts at the floor's back edge and keeps its top 0.02 below the floor's, so the two tops
  // never share a plane.
  BuildShape(Part(Shape::Box, {params.Size.x, params.FloorThickness, kReach},
                  {0, -params.FloorThickness / 2 - 0.02f, params.Size.z / 2 + kReach / 2}, color),
             parent, "FarGround");
}

void BackWall(const StageParams& params, Color color, engine::Transform& parent) {
  // The extra floor thickness takes the wall from the floor's underside up to Size.y. Its front
  // face lies exactly on the back edge, which is why details on it are placed slightly in front of
  // that edge.
  const float height = params.Size.y + params.FloorThickness;
  BuildShape(Part(Shape::Box, {params.Size.x, height, 0.5f},
                  {0, height / 2 - params.FloorThickness, params.Size.z / 2 + 0.25f}, color),
             parent, "BackWall");
}

void Dungeon(const StageParams& params, const ThemeLook& look, engine::Transform& parent) {
  BackWall(params, BehindTheFighters(look), parent);
  const float back = params.Size.z / 2;
  // Stone courses: darker bands across the wall, and a drain of moss at its foot.
  for (const float height : {1.4f, 3.1f}) {
    // Each band is 0.1 deep and centred 0.02 in front of the wall, so it stands out by 0.07 and
    // stays 0.03 embedded.
    BuildShape(Part(Shape::Box, {params.Size.x, 0.12f, 0.1f}, {0, height, back - 0.02f},
                    Shade(look.Wall, 0.6f)),
               parent, "Course");
  }
  // Thin rods, 1.4 long and centred 0.7 below Size.y, so they hang down from the wall's top edge.
  Repeat(Part(Shape::Cylinder, {0.05f, 1.4f, 0.05f}, {0, params.Size.y - 0.7f, back - 0.1f},
              {0.2f, 0.2f, 0.22f, 1}),
         CountOver(params.Size.x, 3.5f), params.Size.x, parent);
  Runner(params, Shade(look.Floor, 0.82f), 2.2f, parent);
}

void Castle(const StageParams& params, const ThemeLook& look, engine::Transform& parent) {
  BackWall(params, BehindTheFighters(look), parent);
  const float back = params.Size.z / 2;
  // Blocks 0.7 high, centred 0.35 above the wall's top, so they rest on it as battlements.
  Repeat(Part(Shape::Box, {0.9f, 0.7f, 0.6f}, {0, params.Size.y + 0.35f, back + 0.2f}, look.Wall),
         CountOver(params.Size.x, 1.8f), params.Size.x, parent);
  // Arched windows with the evening showing through.
  Repeat(Part(Shape::Capsule, {0.7f, 1.6f, 0.05f}, {0, 3.0f, back - 0.02f},
              {0.55f, 0.72f, 0.95f, 1}, glm::vec3(0), 0.35f),
         CountOver(params.Size.x, 4.5f), params.Size.x, parent);
  // The spacing must match that of the windows above, or the torches would no longer fall midway
  // between them.
  TorchesBetween(CountOver(params.Size.x, 4.5f), 2.6f, back - 0.12f, params.Size.x, parent);
  Runner(params, {0.62f, 0.12f, 0.14f, 1}, 1.6f, parent);
}

void Fort(const StageParams& params, const ThemeLook& look, engine::Transform& parent) {
  const float back = params.Size.z / 2;
  const float height = params.Size.y - 0.5f;
  // Two rows of posts make the palisade. This front row gets half the count, rounded down, and the
  // darker row behind gets one more, so its posts are offset and show through the gaps: a count of
  // 15 gives 7 and 8.
  Repeat(Part(Shape::Capsule, {0.55f, height + 1, 0.55f}, {0, height / 2 - 0.5f, back + 0.2f},
              BehindTheFighters(look)),
         CountOver(params.Size.x, 0.8f) / 2, params.Size.x, parent);
  Repeat(Part(Shape::Capsule, {0.5f, height + 0.6f, 0.5f}, {0, height / 2 - 0.7f, back + 0.45f},
              Shade(look.Wall, 0.75f)),
         CountOver(params.Size.x, 0.8f) / 2 + 1, params.Size.x, parent);
  BuildShape(Part(Shape::Box, {params.Size.x, 0.25f, 0.2f}, {0, height * 0.7f, back - 0.1f},
                  Shade(look.Wall, 0.6f)),
             parent, "Crossbeam");
  // The height follows the crossbeam's, 0.35 above its centre, so the torches move with it.
  TorchesBetween(CountOver(params.Size.x, 5), height * 0.7f + 0.35f, back - 0.25f, params.Size.x,
                 parent);
  Runner(params, Shade(look.Floor, 0.85f), 2.4f, parent);
}

void Forest(const StageParams& params, const ThemeLook& look, engine::Transform& parent) {
  FarGround(params, BehindTheFighters(look), parent);
  const Color bark{0.36f, 0.25f, 0.16f, 1};
  const Color leaves{0.2f, 0.45f, 0.2f, 1};
  const int trees = CountOver(params.Size.x, 5);
  // Trunks reach from 0 to 4 and crowns from 3 to 8, overlapping by 1. Both rows need the same
  // count and the same x and z offsets, or the crowns would leave their trunks.
  Repeat(Part(Shape::Cylinder, {0.6f, 4, 0.6f}, {1.2f, 2, 9}, bark), trees, params.Size.x, parent);
  Repeat(Part(Shape::Cone, {3.4f, 5, 3.4f}, {1.2f, 5.5f, 9}, leaves), trees, params.Size.x, parent);
  // The bushes use the trees' count but sit 2.5 to the side of the trunks, close to the floor's
  // back edge.
  Repeat(Part(Shape::Sphere, {1.4f, 0.9f, 1.1f}, {-1.3f, 0.3f, params.Size.z / 2 - 0.4f},
              Shade(leaves, 1.2f)),
         trees, params.Size.x, parent);
  Runner(params, {0.5f, 0.4f, 0.26f, 1}, 1.8f, parent);
}

void Colosseum(const StageParams& params, const ThemeLook& look, engine::Transform& parent) {
  const float back = params.Size.z / 2;
  // The arena's barrier, then the stands rising behind it in three tiers.
  BuildShape(Part(Shape::Box, {params.Size.x, 1.4f, 0.4f}, {0, 0.7f, back + 0.2f},
                  BehindTheFighters(look)),
             parent, "Barrier");
  for (int tier = 0; tier < 3; ++tier) {
    // Tops of 2.2, 3.5 and 4.8, with each box sunk 0.5 below the floor line, put the visible edges
    // at 1.7, 3.0 and 4.3. The first tier begins 0.4 behind the back edge, where the barrier ends,
    // and each next one begins where the last stops.
    const float top = 2.2f + 1.3f * tier;
    const float depth = 1.8f;
    BuildShape(Part(Shape::Box, {params.Size.x, top, depth},
                    {0, top / 2 - 0.5f, back + 0.4f + depth * (tier + 0.5f)},
                    Shade(look.Wall, 0.95f - 0.1f * tier)),
               parent, "Stand");
  }
  const Color cloth[] = {{0.75f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.75f, 1}};
  const int banners = CountOver(params.Size.x, 4);
  for (int side = 0; side < 2; ++side) {
    Repeat(Part(Shape::Box, {0.8f, 1.1f, 0.05f},
                {(side - 0.5f) * params.Size.x / banners, 0.75f, back - 0.03f}, cloth[side]),
           banners, params.Size.x, parent);
  }
  Runner(params, Shade(look.Floor, 1.06f), 2.6f, parent);
}

void Graveyard(const StageParams& params, const ThemeLook& look, engine::Transform& parent) {
  FarGround(params, BehindTheFighters(look), parent);
  const float back = params.Size.z / 2;
  const Color iron{0.12f, 0.12f, 0.15f, 1};
  // Posts, rails and lanterns all use z = back - 0.2, which keeps the fence in one plane.
  Repeat(Part(Shape::Cylinder, {0.08f, 1.6f, 0.08f}, {0, 0.8f, back - 0.2f}, iron),
         CountOver(params.Size.x, 1.2f), params.Size.x, parent);
  for (const float height : {0.5f, 1.35f}) {
    BuildShape(Part(Shape::Box, {params.Size.x, 0.06f, 0.06f}, {0, height, back - 0.2f}, iron),
               parent, "Rail");
  }
  // Dead trees far behind and lanterns on the fence, the only warm light about.
  const int trees = CountOver(params.Size.x, 8);
  // The tilted capsules of the next call are these trunks' branches: the same count and depth, 0.7
  // further along x, keep one on each trunk.
  Repeat(Part(Shape::Cylinder, {0.35f, 5, 0.35f}, {2, 2.5f, 10}, {0.2f, 0.17f, 0.2f, 1}), trees,
         params.Size.x, parent);
  Repeat(Part(Shape::Capsule, {0.2f, 2.4f, 0.2f}, {2.7f, 4.2f, 10}, {0.2f, 0.17f, 0.2f, 1},
              {0, 0, -40}),
         trees, params.Size.x, parent);
  ShapePart lantern = Part(Shape::Sphere, glm::vec3(0.22f), {0.6f, 1.75f, back - 0.2f},
                           {1, 0.75f, 0.35f, 1}, glm::vec3(0), 0.9f);
  lantern.Halo = kFlameHalo;
  Repeat(lantern, CountOver(params.Size.x, 6), params.Size.x, parent);
  Runner(params, {0.3f, 0.26f, 0.22f, 1}, 1.8f, parent);
}

}  // namespace

// Each theme's function paints its main background piece with this colour, so a new tint belongs
// here and not in that function.
Color BehindTheFighters(const ThemeLook& look) {
  // The case is chosen by look.Theme, while BuildStageBackdrop chooses by params.Theme, so callers
  // must pass a look and params of the same theme.
  switch (look.Theme) {
    case StageTheme::Dungeon:
    case StageTheme::Castle:
      return look.Wall;
    case StageTheme::Fort:
      return Shade(look.Wall, 0.95f);
    case StageTheme::Colosseum:
      return Shade(look.Wall, 0.9f);
    case StageTheme::Forest:
      // The far meadow is kept darker than the floor so that green fighters stand out on it.
      return Shade(look.Floor, 0.7f);
    case StageTheme::Graveyard:
      return look.Floor;
  }
  return look.Wall;
}

void BuildStageBackdrop(const StageParams& params, const ThemeLook& look,
                        engine::Transform& layout) {
  // The pivot is added before the theme is examined, so a theme outside the cases leaves it in
  // place with no children.
  engine::Transform& backdrop = BuildPivot("Backdrop", layout);
  switch (params.Theme) {
    case StageTheme::Dungeon:
      return Dungeon(params, look, backdrop);
    case StageTheme::Forest:
      return Forest(params, look, backdrop);
    case StageTheme::Castle:
      return Castle(params, look, backdrop);
    case StageTheme::Fort:
      return Fort(params, look, backdrop);
    case StageTheme::Colosseum:
      return Colosseum(params, look, backdrop);
    case StageTheme::Graveyard:
      return Graveyard(params, look, backdrop);
  }
}

}  // namespace game
