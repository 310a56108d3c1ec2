/*
 * Builds a reader that joins a folder with a file name and returns that file's bytes unchanged, or
 * a fault line naming both.
 */
#include "data/content/content_folder_source.h"

#include <fstream>
#include <sstream>

namespace game {

ContentSource ContentFolderSource(std::string folder) {
  return [folder = std::move(folder)](std::string_view name) -> ContentResult<std::string> {
    std::ifstream file(folder + "/" + std::string(name), std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `file`, so it is returned as an empty
    // string.
    if (file) text << file.rdbuf();
    if (!file || file.bad()) {
      return ContentFault{std::string(name) + ": $: cannot be read from " + folder};
    }
    return text.str();
  };
}

}  // namespace game
