// The colour-blind palette's pairs stay apart for the common colour blindnesses and in grey.
#include "combat/threat_palette.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace game {
namespace {

// sRGB to linear light.
glm::vec3 Linear(Color colour) {
  // The curve is straight near black and a power above it: 0.04 gives about 0.0031 and 0.5 gives
  // about 0.214.
  const auto channel = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

// The weights sum to 1, so white gives 1 and black 0; they hold for linear light only, hence the
// conversion first.
float Luminance(Color colour) {
  const glm::vec3 l = Linear(colour);
  return 0.2126f * l.r + 0.7152f * l.g + 0.0722f * l.b;
}

// Machado, Oliveira and Fernandes' full-severity simulations, on linear RGB (column-major).
const std::array<glm::mat3, 3> kColourBlindness = {
    glm::transpose(glm::mat3(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f,
                             -0.003882f, -0.048116f, 1.051998f)),  // protanopia
    glm::transpose(glm::mat3(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f,
                             -0.011820f, 0.042940f, 0.968881f)),  // deuteranopia
    glm::transpose(glm::mat3(1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f,
                             0.004733f, 0.691367f, 0.303900f)),  // tritanopia
};

struct Pair {
  const char* name;
  Color a, b;
};

// A null result stands for the ordinary colours, so a caller has to test the pointer before
// reading a palette through it.
TEST(ThreatPalette, OnlyTheChosenSettingBringsIt) {
  EXPECT_EQ(ChosenThreatPalette({}), nullptr);
  EXPECT_NE(ChosenThreatPalette({.ColourBlindPalette = true}), nullptr);
}

TEST(ThreatPalette, EachPairStaysApartForEveryColourBlindnessAndInGrey) {
  const ThreatPalette& palette = *ChosenThreatPalette({.ColourBlindPalette = true});
  const Pair pairs[] = {
      {"sparks", palette.fighterStruck.colour, palette.enemyStruck.colour},
      {"bars", palette.fighterBar.fill, palette.enemyBar.fill},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    EXPECT_GT(std::abs(Luminance(pair.a) - Luminance(pair.b)), 0.12f);  // apart in grey too
    for (const glm::mat3& simulate : kColourBlindness) {
      // The matrices apply to linear light, so each colour is converted before it is multiplied.
      // The distance is taken over all three channels: a difference of (0.3, 0.1, 0) has length
      // 0.316 and just passes.
      const glm::vec3 a = simulate * Linear(pair.a);
      const glm::vec3 b = simulate * Linear(pair.b);
      EXPECT_GT(glm::length(a - b), 0.3f);
    }
  }
}

// These cues do not depend on hue. Only a difference is required, so either side may be the larger
// or the more heavily outlined.
TEST(ThreatPalette, TheSidesDifferBeyondColourInSizeAndOutline) {
  const ThreatPalette& palette = *ChosenThreatPalette({.ColourBlindPalette = true});
  EXPECT_NE(palette.fighterStruck.sizeScale, palette.enemyStruck.sizeScale);
  EXPECT_NE(palette.fighterBar.trackOutlineWidth, palette.enemyBar.trackOutlineWidth);
}

}  // namespace
}  // namespace game
