#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/result.h"

namespace engine {

// The authored content (tables, names, settings), read-only, by name relative to the folder
// given with --content (the repository's content/ by default). Names that would leave the
// folder are refused.
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  Result<std::string> ReadText(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
