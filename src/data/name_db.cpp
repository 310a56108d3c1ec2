#include "data/name_db.h"

namespace game {

void NameDb::ParseData() {
  Data.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = NameText.find('\n', start);
    if (end == std::string::npos) {
      Data.push_back(NameText.substr(start));
      return;
    }
    Data.push_back(NameText.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace game
