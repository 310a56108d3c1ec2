#pragma once

#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace bot::testing {

// A fresh folder for one test's files, removed with it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device entropy;
    for (;;) {
      path_ = std::filesystem::temp_directory_path() / ("riposte-bot-" + std::to_string(entropy()));
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  [[nodiscard]] std::string operator/(const std::string& name) const {
    return (path_ / name).string();
  }

 private:
  std::filesystem::path path_;
};

// Runs the game binary with `arguments` (a shell-quoted string); its exit status.
inline int RunGame(const std::string& arguments) {
  const std::string command = std::string("'") + RIPOSTE_BINARY + "' " + arguments;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace bot::testing
