#pragma once

#include <ostream>

#include "save/record_json.h"
#include "save/save_data.h"

namespace game {

// Failed comparisons show the record as its saved text.
inline void PrintTo(const SaveData& save, std::ostream* out) {
  *out << RecordToText(save);
}

}  // namespace game
