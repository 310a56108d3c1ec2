#pragma once

#include "platform/ui/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One visible character of a text field. A tint set by a colour tag replaces the field's
// colour; the field's alpha still applies, so fading a text fades its tagged spans too.
struct StyledChar {
  char32_t codepoint;
  std::optional<Color> tint;
};

// Markup understood in rich text:
//   <color=red>...</color>, <color=#RRGGBB>, <color=#RRGGBBAA>, quotes around the value allowed;
//   tags nest; a missing close tints to the end of the text;
//   &lt; shows '<' and &amp; shows '&' (what EscapeRichText produces).
// Anything else that looks like a tag, including a close with nothing open, shows as typed.
std::vector<StyledChar> ParseRichText(std::string_view utf8);

// Plain characters, no markup: for fields with rich text turned off.
std::vector<StyledChar> PlainText(std::string_view utf8);

// What parsing needs besides its result, kept by a text field that is parsed again and again.
struct RichTextScratch {
  std::u32string decoded;
  std::vector<Color> open;  // the colour tags not yet closed, innermost last
};
// The same as above into `out`, reusing the room of `out` and `scratch`.
void ParseRichText(std::string_view utf8, std::vector<StyledChar>& out, RichTextScratch& scratch);
void PlainText(std::string_view utf8, std::vector<StyledChar>& out, RichTextScratch& scratch);

// Makes user-typed text (a player's name) show literally inside rich text.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
