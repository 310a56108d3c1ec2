#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/save_data.h"

namespace game {

// The saved file's text: one compact JSON object, keys in field order.
std::string SaveDataToText(const SaveData& save);

struct SaveDataParse {
  std::optional<SaveData> record;     // empty when the text is not a JSON object
  std::string failure;                // why, when record is empty
  std::vector<std::string> mistyped;  // fields that kept their new-record value
};

// Keys absent from the text keep their new-record values; unknown keys are ignored.
SaveDataParse ParseSaveData(std::string_view text);

}  // namespace game
