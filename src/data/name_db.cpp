/*
 * Splits the authored text into names and draws one at random; ParseData() has to run before
 * GetRandom(), which asserts that the list is filled.
 */
#include "data/name_db.h"

#include <cassert>

namespace game {

void NameDb::ParseData() {
  Data.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = NameText.find('\n', start);
    if (end == std::string::npos) {
      // A final line feed adds an empty name: "A\n" gives "A" and "".
      Data.push_back(NameText.substr(start));
      return;
    }
    Data.push_back(NameText.substr(start, end - start));
    start = end + 1;
  }
}

const std::string& NameDb::GetRandom(engine::Random& random) const {
  assert(!Data.empty() && "GetRandom before ParseData");
  return Data[static_cast<std::size_t>(random.Range(0, static_cast<int>(Data.size())))];
}

}  // namespace game
