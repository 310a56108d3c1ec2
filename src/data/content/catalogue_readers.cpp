// Power-up cards, missions, the colour palette, the price tables and the opponent names.
#include <algorithm>

#include "data/content/content_readers.h"
#include "data/power_up_exclusions.h"

namespace game {
namespace {

// A new player's starter set uses catalogue entry 17.
constexpr std::size_t kFewestMissions = 18;

PowerUpData ReadPowerUp(const JsonCursor& card) {
  card.ExpectFields({"Type", "Name", "Description", "Sprite", "Color"});
  PowerUpData data;
  data.Type = card.Get<PowerUpTypes>("Type");
  data.Name = card.Get<std::string>("Name");
  data.Description = card.Get<std::string>("Description");
  data.Sprite = card.GetOr<std::string>("Sprite", "");
  data.Color = card.Get<Color>("Color");
  // Judged only when the card has read without a fault: after a failed read Name may still be its
  // empty default, and a second, misleading fault would be reported.
  if (!card.failed() && data.Name.empty()) card.Field("Name").Fail("must not be empty");
  return data;
}

// The card screen draws until it has a type it has not dealt yet: with too few distinct types
// outside a selection's exclusions that draw would never end.
void ExpectEnoughCards(const JsonCursor& list, const std::vector<PowerUpData>& cards) {
  // Each selection is checked on its own, because each has its own exclusions: a catalogue can be
  // rich enough for one and too small for another.
  for (const SelectionType selection :
       {SelectionType::Chapter, SelectionType::Free, SelectionType::Ad}) {
    const auto excluded = PowerUpExclusions(selection);
    int dealable = 0;
    // Walks the types and not the cards, so that duplicates count once: five cards of two types
    // give at most 2, however many cards are listed.
    for (int type = 0; type < EnumCount<PowerUpTypes>(); ++type) {
      const auto candidate = static_cast<PowerUpTypes>(type);
      const bool present = FindByType(cards, candidate) != nullptr;
      if (present && std::ranges::find(excluded, candidate) == excluded.end()) ++dealable;
    }
    if (!list.failed() && dealable < kPowerUpCardSlots) {
      list.Fail("a " + std::string(EnumName(selection)) + " selection can deal only " +
                std::to_string(dealable) + " distinct cards, " + std::to_string(kPowerUpCardSlots) +
                " needed");
    }
  }
}

MissionData ReadMission(const JsonCursor& mission) {
  mission.ExpectFields({"missionID", "missionRules", "requirementNum", "missionType"});
  MissionData data;
  data.missionID = mission.Get<int>("missionID");
  data.missionRules = mission.Get<std::string>("missionRules");
  data.requirementNum = mission.Get<int>("requirementNum");
  data.missionType = mission.Get<MissionType>("missionType");
  // The smallest requirement accepted is 1. The ID is not judged here, since it depends on the
  // entry's position, which ReadMissions knows.
  if (!mission.failed() && data.requirementNum <= 0) {
    mission.Field("requirementNum").Fail("must be greater than 0");
  }
  return data;
}

// Reads either price table, upgrades or cosmetics, so both keep the same rules: at least one
// price, none below 0, and a multiplier above 0.
UpgradeCostDb ReadCostTable(const JsonCursor& table) {
  table.ExpectFields({"Data", "MaxMultiplier"});
  UpgradeCostDb costs;
  const JsonCursor prices = table.Field("Data");
  costs.Data = prices.Map([](const JsonCursor& price) {
    const int value = price.As<int>();
    // Reported on the price's own cursor, so the fault belongs to that entry and not to the whole
    // table. A price of 0 is allowed.
    if (!price.failed() && value < 0) price.Fail("a price must not be negative");
    return value;
  });
  if (!table.failed() && costs.Data.empty()) prices.Fail("needs at least 1 price");
  // The field is optional: without it the default of UpgradeCostDb stays.
  costs.MaxMultiplier = table.GetOr<float>("MaxMultiplier", costs.MaxMultiplier);
  // Written as a negated comparison so that a NaN is refused too; `<= 0` would let it through.
  if (!table.failed() && !(costs.MaxMultiplier > 0)) {
    table.Field("MaxMultiplier").Fail("must be greater than 0");
  }
  return costs;
}

}  // namespace

void ReadPowerUps(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"PowerUps"});
  const JsonCursor list = root.Field("PowerUps");
  content.Tables.PowerUpDb.Data = list.Map(ReadPowerUp);
  // Must follow the line above, as it counts the cards just stored in the table.
  ExpectEnoughCards(list, content.Tables.PowerUpDb.Data);
}

void ReadMissions(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Missions"});
  const JsonCursor list = root.Field("Missions");
  content.Missions = list.Map(ReadMission);
  // IDs have to run 0, 1, 2 and so on without gaps: with 0, 1, 3 the entry at position 2 is
  // refused. The loop condition ends the check once the list has failed, so a single missing entry
  // does not bring a fault for every one after it.
  for (std::size_t i = 0; i < content.Missions.size() && !list.failed(); ++i) {
    if (content.Missions[i].missionID != static_cast<int>(i)) {
      list.Element(i)
          .Field("missionID")
          .Fail("must equal the entry's position " + std::to_string(i));
    }
  }
  // IDs equal positions by this point, so 18 missions mean IDs 0 to 17, which is just enough for
  // entry 17 to exist.
  if (!list.failed() && content.Missions.size() < kFewestMissions) {
    list.Fail("needs at least " + std::to_string(kFewestMissions) + " missions");
  }
}

void ReadColors(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"PlayerColors"});
  const JsonCursor list = root.Field("PlayerColors");
  content.Tables.PlayerColorDb.Data = list.Map([](const JsonCursor& c) { return c.As<Color>(); });
  if (!list.failed() && content.Tables.PlayerColorDb.Data.empty()) {
    list.Fail("needs at least 1 colour");
  }
}

void ReadCosts(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"UpgradeCostDb", "CosmeticCostDb"});
  content.Tables.UpgradeCostDb = ReadCostTable(root.Field("UpgradeCostDb"));
  content.Tables.CosmeticCostDb = ReadCostTable(root.Field("CosmeticCostDb"));
}

// The text is stored whole and unsplit; the loop only checks its lines and stops at the first
// fault. The text is stored even when a fault is reported, so the sink, not the content, tells
// whether the names are good.
void ReadNames(std::string_view text, FaultSink& sink, GameContent& content) {
  content.Tables.NameDb.NameText = std::string(text);
  std::size_t line = 1;
  std::size_t start = 0;
  while (start <= text.size()) {
    // The last line has no line feed, so find returns npos, the largest value, and min turns it
    // into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view name = text.substr(start, end - start);
    const std::string where = "line " + std::to_string(line);
    if (name.empty()) {
      sink.Report(where, end == text.size() && line > 1
                             ? "empty name (the file must not end with a line feed)"
                             : "empty name");
      return;
    }
    if (name.find('\r') != std::string_view::npos) {
      sink.Report(where, "carriage return in a name (save the file with plain line feeds)");
      return;
    }
    start = end + 1;
    ++line;
  }
}

}  // namespace game
