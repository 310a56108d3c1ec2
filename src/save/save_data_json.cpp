#include "save/save_data_json.h"

#include "save/record_json.h"

namespace game {

std::string SaveDataToText(const SaveData& save) {
  // Replacing invalid UTF-8 (a name typed on a broken keyboard) instead of throwing keeps a
  // save from ever failing on its own content.
  return RecordToJson(save).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveDataParse ParseSaveData(std::string_view text) {
  SaveDataParse parse;
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    parse.failure = "the text is not valid JSON";
  } else if (!document.is_object()) {
    parse.failure = std::string("expected a JSON object, found ") + document.type_name();
  } else {
    parse.record.emplace();
    parse.mistyped = RecordFromJson(document, *parse.record);
  }
  return parse;
}

}  // namespace game
