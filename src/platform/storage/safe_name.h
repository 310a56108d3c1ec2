#pragma once

#include <filesystem>
#include <string_view>

#include "platform/storage/result.h"

namespace engine {

// The path of a file named relative to a folder. Names may come from outside input (a save, a
// content table), so a name that could leave the folder is refused: empty, absolute, holding
// a ".." step or a NUL, or naming a folder rather than a file.
Result<std::filesystem::path> ResolveInside(const std::filesystem::path& folder,
                                            std::string_view name);

}  // namespace engine
