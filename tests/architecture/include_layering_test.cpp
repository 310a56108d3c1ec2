// The folders' include direction, read from the sources themselves: a new include that runs the
// wrong way fails here, naming the file, the include and the rule.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The game's folders under src/; src/platform is the engine beneath them.
const std::vector<std::string> kGameFolders = {"core",   "data",        "save", "flow",
                                               "combat", "progression", "ui",   "services"};

bool StartsWith(const std::string& text, const std::string& prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the text is
  // not scanned.
  return text.rfind(prefix, 0) == 0;
}

// The first folder of a quoted include ("flow/game_manager.h" -> "flow"); empty for a bare name.
std::string TopFolder(const std::string& include) {
  const std::size_t slash = include.find('/');
  return slash == std::string::npos ? std::string() : include.substr(0, slash);
}

bool IsGameFolder(const std::string& folder) {
  return std::find(kGameFolders.begin(), kGameFolders.end(), folder) != kGameFolders.end();
}

// SDL, OpenGL (ES), EGL and Bullet headers, however they are spelled.
bool IsLibraryTheGameNeverSees(const std::string& include) {
  // Static, so the pattern is compiled once rather than for each include. The anchor makes it a
  // prefix test: "SDL.h", "SDL2/SDL.h" and "GLES3/gl3.h" match, while "glm/vec3.hpp" does not.
  static const std::regex kLibraries(
      R"(^(SDL2?/|SDL[_.]|GLES\d?/|GL/|EGL/|KHR/|btBullet|Bullet|LinearMath/))");
  return std::regex_search(include, kLibraries);
}

struct Include {
  std::string text;  // between the quotes or angle brackets
  bool angled;
};

// Why `file` (relative to the repository, "src/flow/x.cpp") may not include `include`, or
// nothing when it may.
std::optional<std::string> LayeringFault(const std::string& file, const Include& include) {
  const std::string folder = TopFolder(include.text);
  // Comes before the platform branch, which returns early and would let this through, since "bot"
  // is not one of the game folders.
  if (!include.angled && folder == "bot" && !StartsWith(file, "src/bot/") &&
      !StartsWith(file, "app/")) {
    return "the bot sits beside the game: only the app and the bot include it";
  }
  // Platform files are settled here, so the library rule below does not reach them and they may
  // include SDL, GL and Bullet.
  if (StartsWith(file, "src/platform/")) {
    if (!include.angled && IsGameFolder(folder)) return "the platform never includes the game";
    return std::nullopt;
  }
  const bool inGame = StartsWith(file, "src/") || StartsWith(file, "app/");
  if (inGame && include.angled && IsLibraryTheGameNeverSees(include.text)) {
    return "only the platform sees SDL, GL and Bullet";
  }
  // Other angled includes, such as standard headers and glm, are free everywhere; the folder rules
  // below concern quoted includes.
  if (include.angled) return std::nullopt;
  // The slash at the end of the prefix matters: without it a sibling folder whose name merely
  // begins with "core" would fall under this rule.
  if (StartsWith(file, "src/core/") && IsGameFolder(folder) && folder != "core") {
    return "core is generic: it includes only core and the platform";
  }
  if ((StartsWith(file, "src/data/") || StartsWith(file, "src/save/")) && IsGameFolder(folder) &&
      folder != "core" && folder != "data" && folder != "save") {
    return "data and save include only core, the platform, data and save";
  }
  // What remains is allowed, so flow, combat, progression, ui and services may include one
  // another.
  return std::nullopt;
}

std::vector<Include> IncludesOf(const fs::path& file) {
  // Group 1 is the opening delimiter and group 2 the path, so an include of "flow/game_manager.h"
  // gives that text with `angled` false. Spaces around the hash are accepted, and a line starting
  // with // does not match.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, match, kInclude)) {
      // `match` points into `line`, so the text is copied out before the next line is read.
      includes.push_back({.text = match[2].str(), .angled = match[1].str() == "<"});
    }
  }
  return includes;
}

// Every fault in the repository's src/ and app/, one line each, in path order.
std::vector<std::string> FaultsInSources(const fs::path& root) {
  std::vector<fs::path> files;
  for (const char* top : {"src", "app"}) {
    // Throws if a folder does not exist, so a wrong root fails the test instead of passing with
    // nothing scanned.
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& path = entry.path();
      if (path.extension() == ".cpp" || path.extension() == ".h") files.push_back(path);
    }
  }
  // Directory iteration has no specified order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> faults;
  for (const fs::path& path : files) {
    // The rules compare prefixes such as "src/core/", so the path is made relative to the root and
    // written with forward slashes on every platform.
    const std::string file = fs::relative(path, root).generic_string();
    for (const Include& include : IncludesOf(path)) {
      if (std::optional<std::string> fault = LayeringFault(file, include)) {
        faults.push_back(file + " includes " + (include.angled ? "<" : "\"") + include.text +
                         (include.angled ? ">" : "\"") + ": " + *fault);
      }
    }
  }
  return faults;
}

TEST(IncludeLayering, EveryIncludeInTheSourcesRunsTheAllowedWay) {
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // offending includes.
  EXPECT_EQ(FaultsInSources(RIPOSTE_SOURCE_DIR), std::vector<std::string>{});
}

struct LayeringCase {
  const char* file;
  Include include;
  bool allowed;
};

// Tries the rules on made-up pairs of file and include. LayeringFault looks only at the strings,
// so none of these files has to exist. Several pairs differ in one respect: "ui/ui_panel_menu.h"
// is refused for src/core/game_states.cpp but allowed for src/flow/game_states.cpp, and
// "bot/autoplay.h" is allowed for app/ but refused for src/flow/.
TEST(IncludeLayering, TheRulesTellAllowedFromForbiddenIncludes) {
  const LayeringCase cases[] = {
      {"src/platform/physics/rigidbody.cpp", {"platform/engine/engine.h", false}, true},
      {"src/platform/physics/rigidbody.cpp", {"btBulletDynamicsCommon.h", true}, true},
      {"src/platform/render/window.cpp", {"SDL2/SDL.h", true}, true},
      {"src/platform/physics/sandbox.cpp", {"combat/player_controller.h", false}, false},
      {"src/platform/ui/canvas.h", {"core/singleton.h", false}, false},
      {"src/combat/hit_detector.cpp", {"btBulletDynamicsCommon.h", true}, false},
      {"src/flow/game_manager_flow.cpp", {"SDL.h", true}, false},
      {"src/ui/ui_kit.cpp", {"GLES3/gl3.h", true}, false},
      {"app/backends.cpp", {"SDL2/SDL.h", true}, false},
      {"src/ui/ui_kit.cpp", {"glm/vec3.hpp", true}, true},
      {"src/core/state_machine.h", {"core/singleton.h", false}, true},
      {"src/core/ui_controller.cpp", {"platform/ui/ui_system.h", false}, true},
      {"src/core/object_pooler.cpp", {"flow/game_manager.h", false}, false},
      {"src/core/game_states.cpp", {"ui/ui_panel_menu.h", false}, false},
      {"src/data/db_mgr.h", {"core/singleton.h", false}, true},
      {"src/save/save_mgr.cpp", {"data/records.h", false}, true},
      {"src/save/save_mgr.cpp", {"flow/game_manager.h", false}, false},
      {"src/data/name_db.cpp", {"combat/body_parts.h", false}, false},
      {"src/data/content/stage_reader.cpp", {"ui/ui_kit.h", false}, false},
      {"src/flow/game_states.cpp", {"ui/ui_panel_menu.h", false}, true},
      {"src/combat/line_draw.cpp", {"flow/game_manager.h", false}, true},
      {"src/bot/autoplay.cpp", {"platform/ui/ui_tree.h", false}, true},
      {"app/run_drivers.cpp", {"bot/autoplay.h", false}, true},
      {"src/flow/game_session.cpp", {"bot/autoplay.h", false}, false},
      {"src/platform/input/input.cpp", {"bot/replay/state_hash.h", false}, false},
  };
  for (const LayeringCase& c : cases) {
    // Only the verdict is compared, so a rule's wording can change without touching the table.
    EXPECT_EQ(!LayeringFault(c.file, c.include).has_value(), c.allowed)
        << c.file << " including " << c.include.text;
  }
}

}  // namespace
