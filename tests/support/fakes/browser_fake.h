#pragma once

#include <string>
#include <vector>

#include "platform/sdk/browser.h"

namespace test_support {

// Records the addresses that passed the web-address check.
class BrowserFake final : public engine::Browser {
 public:
  std::vector<std::string> opened;

 private:
  bool Launch(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
};

}  // namespace test_support
