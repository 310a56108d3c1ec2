/*
 * Checks a file name and joins it to its folder. The check looks at the name alone and not at the
 * disk, so a name can pass before its file exists.
 */
#include "platform/storage/safe_name.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Why the name is refused, or nullptr when it is safe.
const char* FaultOf(std::string_view name) {
  if (name.empty()) return "it is empty";
  // System calls take a path as a C string that ends at the first NUL, so they would use a shorter
  // name than the one checked here.
  if (name.find('\0') != std::string_view::npos) return "it holds a NUL character";
  const std::filesystem::path path(name);
  if (path.has_root_path()) return "it is absolute";
  // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
  if (std::ranges::any_of(path, [](const std::filesystem::path& step) { return step == ".."; })) {
    return "it steps out with \"..\"";
  }
  // A trailing slash leaves no file name, as in "saves/".
  if (!path.has_filename()) return "it names a folder";
  return nullptr;
}

}  // namespace

Result<std::filesystem::path> ResolveInside(const std::filesystem::path& folder,
                                            std::string_view name) {
  if (const char* fault = FaultOf(name)) {
    return Failure{"Refusing file name \"" + std::string(name) + "\" in " + folder.string() + ": " +
                   fault};
  }
  return folder / std::filesystem::path(name);
}

}  // namespace engine
