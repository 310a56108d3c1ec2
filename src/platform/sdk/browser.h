#pragma once

#include <string_view>

namespace engine {

// True for an absolute http or https address with a host and no spaces or control characters.
[[nodiscard]] bool IsWebAddress(std::string_view url);

// Opens web pages in the device's browser. The addresses come from editable content, so only
// web addresses are passed on; anything else (a file, a program's scheme) is refused and
// logged. Main thread only.
class Browser {
 public:
  virtual ~Browser() = default;

  // False when the address was refused or the browser could not be started.
  bool Open(std::string_view url);

 private:
  // Given only addresses that passed IsWebAddress.
  virtual bool Launch(std::string_view url) = 0;
};

}  // namespace engine
