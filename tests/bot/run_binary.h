#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bot::testing {

// Runs the game binary with `arguments` (shell words, quoted as needed) in a process of its
// own, as a batch runner would; its exit status.
inline int RunGame(const std::string& arguments) {
  const std::string command = std::string("'") + RIPOSTE_BINARY + "' " + arguments;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A path inside `folder`, quoted for the shell.
inline std::string Quoted(const std::filesystem::path& folder, const std::string& name) {
  // Appended rather than added up: GCC's release build warns about "'" + string.
  std::string quoted(1, '\'');
  quoted.append((folder / name).string());
  quoted.push_back('\'');
  return quoted;
}

}  // namespace bot::testing
