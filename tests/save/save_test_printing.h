#pragma once

#include <ostream>

#include "save/save_data.h"
#include "save/save_data_json.h"

namespace game {

// Failed comparisons show the record as its saved text.
inline void PrintTo(const SaveData& save, std::ostream* out) {
  *out << SaveDataToText(save);
}

}  // namespace game
