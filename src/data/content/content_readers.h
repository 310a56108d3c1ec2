#pragma once

#include <span>
#include <string_view>

#include "data/content/game_content.h"
#include "data/content/json_cursor.h"

// One reader per content file. Each reads its file's root object into `content`, checking its
// own invariants and its references to files read before it (the loader's order).
namespace game {

struct ContentFileNames {
  static constexpr std::string_view kStages = "stages.json";
  static constexpr std::string_view kWeapons = "weapons.json";
  static constexpr std::string_view kSkins = "skins.json";
  static constexpr std::string_view kHats = "hats.json";
  static constexpr std::string_view kAttacks = "attacks.json";
  static constexpr std::string_view kEnemies = "enemies.json";
  static constexpr std::string_view kChapters = "chapters.json";
  static constexpr std::string_view kPowerUps = "powerups.json";
  static constexpr std::string_view kMissions = "missions.json";
  static constexpr std::string_view kColors = "colors.json";
  static constexpr std::string_view kCosts = "costs.json";
  static constexpr std::string_view kNames = "names.txt";
};

using JsonFileReader = void (*)(const JsonCursor& root, GameContent& content);

struct JsonContentFile {
  std::string_view name;
  JsonFileReader read;
};

// The JSON files in the order they are read: a file may refer only to files above it.
std::span<const JsonContentFile> JsonContentFiles();

// Parses one file's text and reads it into `content`; the first fault goes to `sink`.
void ReadJsonContentFile(const JsonContentFile& file, std::string_view text, FaultSink& sink,
                         GameContent& content);

ShapePart ReadShapePart(const JsonCursor& part);
std::vector<ShapePart> ReadShapeParts(const JsonCursor& parts);

void ReadStages(const JsonCursor& root, GameContent& content);
void ReadWeapons(const JsonCursor& root, GameContent& content);
void ReadSkins(const JsonCursor& root, GameContent& content);
void ReadHats(const JsonCursor& root, GameContent& content);
void ReadAttacks(const JsonCursor& root, GameContent& content);
void ReadEnemies(const JsonCursor& root, GameContent& content);
void ReadChapters(const JsonCursor& root, GameContent& content);
void ReadPowerUps(const JsonCursor& root, GameContent& content);
void ReadMissions(const JsonCursor& root, GameContent& content);
void ReadColors(const JsonCursor& root, GameContent& content);
void ReadCosts(const JsonCursor& root, GameContent& content);
// names.txt is plain text: one name per line, no empty line, no carriage return.
void ReadNames(std::string_view text, FaultSink& sink, GameContent& content);

// Reports at `list` the first element whose key repeats an earlier one's.
template <class Row, class KeyOf>
void ExpectUniqueKeys(const JsonCursor& list, const std::vector<Row>& rows, KeyOf keyOf,
                      std::string_view what) {
  for (std::size_t i = 0; i < rows.size() && !list.failed(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (keyOf(rows[i]) == keyOf(rows[j])) {
        list.Element(i).Fail(std::string(what) + " repeats entry " + std::to_string(j));
        return;
      }
    }
  }
}

}  // namespace game
