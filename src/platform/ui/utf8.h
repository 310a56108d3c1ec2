#pragma once

#include <string>
#include <string_view>

namespace engine {

// The replacement character shown for malformed input instead of dropping bytes silently.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes UTF-8; every malformed or truncated sequence becomes one kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, whose room is kept (for text decoded again and again).
void DecodeUtf8(std::string_view text, std::u32string& out);

void AppendUtf8(std::string& out, char32_t codepoint);

// Removes the last whole code point (a text field's backspace); no-op on empty text.
void PopLastCodepoint(std::string& text);

}  // namespace engine
