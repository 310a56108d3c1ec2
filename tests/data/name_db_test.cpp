/*
 * Checks how a list of names is cut from one text and drawn from at random. ParseData has to run
 * first, as it fills the list that GetRandom draws from.
 */
#include "data/name_db.h"

#include <set>

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<std::string> Parse(std::string text) {
  NameDb names{std::move(text), {}};
  names.ParseData();
  return names.Data;
}

TEST(NameDb, SplitsAtEveryLineFeedKeepingEmptyPieces) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Parse("Ann\nBo\nCy"), (Names{"Ann", "Bo", "Cy"}));
  EXPECT_EQ(Parse("Ann\nBo\n"), (Names{"Ann", "Bo", ""}));
  EXPECT_EQ(Parse("Ann\n\nBo"), (Names{"Ann", "", "Bo"}));
  EXPECT_EQ(Parse(""), (Names{""}));
}

TEST(NameDb, CarriageReturnsStayPartOfTheName) {
  EXPECT_EQ(Parse("Ann\r\nBo"), (std::vector<std::string>{"Ann\r", "Bo"}));
}

TEST(NameDb, ParsingAgainReplacesTheList) {
  NameDb names{"A\nB", {}};
  names.ParseData();
  // Appending instead of replacing would leave four names.
  names.ParseData();
  EXPECT_EQ(names.Data.size(), 2u);
}

TEST(NameDb, GetRandomDrawsEveryNameIncludingAnEmptyLastOne) {
  NameDb names{"Ann\nBo\n", {}};
  names.ParseData();
  // The fixed seed makes the draws repeatable, and 200 draws from three entries leave next to no
  // chance of missing one.
  engine::Random random(11);
  std::set<std::string> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(names.GetRandom(random));
  EXPECT_EQ(drawn, (std::set<std::string>{"Ann", "Bo", ""}));
}

}  // namespace
}  // namespace game
