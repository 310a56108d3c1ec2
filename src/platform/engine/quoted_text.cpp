/*
 * Builds the quoted form byte by byte, applying the length limit before escaping.
 */
#include "platform/engine/quoted_text.h"

namespace engine {

std::string QuotedText(std::string_view text, std::size_t longest) {
  std::string out = "\"";
  for (const char c : text.substr(0, longest)) {
    // Unsigned, because where char is signed, bytes from 0x80 up are negative and would be escaped
    // as control bytes.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  if (text.size() > longest) out += "...";
  return out + "\"";
}

}  // namespace engine
