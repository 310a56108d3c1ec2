#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Makes outside text safe to put inside a one-line message: in double quotes, with quotes,
// backslashes and control bytes escaped, and cut after `longest` bytes (marked "...").
std::string QuotedText(std::string_view text, std::size_t longest = 48);

}  // namespace engine
