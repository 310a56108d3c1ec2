/*
 * Reads content files by relative name, bounded by the content size limit.
 */
#include "platform/storage/content_folder.h"

#include "platform/storage/text_file.h"

namespace engine {

Result<std::string> ContentFolder::ReadText(std::string_view name) const {
  return ReadTextFileInside(folder_, name, ReadLimit::kContent);
}

}  // namespace engine
