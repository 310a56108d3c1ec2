/*
 * Turns UTF-8 text into characters with optional tints, either reading markup or taking it
 * literally. The parser scans the decoded text once, keeping a stack of open colours whose top
 * tints each character it emits. Whatever is not recognised as markup falls through to the end of
 * the loop and is shown as it stands. The overloads returning a vector run the same code with a
 * temporary scratch.
 */
#include "platform/ui/rich_text.h"

#include "platform/ui/utf8.h"

#include <array>

namespace engine {
namespace {

constexpr std::u32string_view kOpenColor = U"<color=";
constexpr std::u32string_view kCloseColor = U"</color>";

struct Entity {
  std::u32string_view spelling;
  char32_t shown;
};
constexpr std::array kEntities{Entity{U"&lt;", U'<'}, Entity{U"&amp;", U'&'}};

std::string NarrowAscii(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    // One code point beyond ASCII discards the whole value, so it is never cut down to different
    // characters.
    if (c > 0x7F) return {};
    out.push_back(static_cast<char>(c));
  }
  return out;
}

// Parses "<color=VALUE>" at the start of `rest`; returns the tint and the tag's length.
std::optional<std::pair<Color, size_t>> ParseOpenTag(std::u32string_view rest) {
  if (!rest.starts_with(kOpenColor)) return std::nullopt;
  const size_t close = rest.find(U'>');
  if (close == std::u32string_view::npos) return std::nullopt;
  // For <color="red"> the prefix is 7 long and the bracket is at 12, so the value is the 5
  // characters "red" with quotes, and the tag's length is 13.
  std::u32string_view value = rest.substr(kOpenColor.size(), close - kOpenColor.size());
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') {
    value = value.substr(1, value.size() - 2);
  }
  const std::optional<Color> tint = ParseColor(NarrowAscii(value));
  if (!tint) return std::nullopt;
  return std::pair{*tint, close + 1};
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8) {
  std::vector<StyledChar> out;
  RichTextScratch scratch;
  ParseRichText(utf8, out, scratch);
  return out;
}

std::vector<StyledChar> PlainText(std::string_view utf8) {
  std::vector<StyledChar> out;
  RichTextScratch scratch;
  PlainText(utf8, out, scratch);
  return out;
}

void ParseRichText(std::string_view utf8, std::vector<StyledChar>& out, RichTextScratch& scratch) {
  DecodeUtf8(utf8, scratch.decoded);
  // A view into the scratch, so scratch.decoded must stay unchanged during the loop.
  const std::u32string_view view = scratch.decoded;
  out.clear();
  // Each character emitted uses up at least one code point, so the loop never outgrows this.
  out.reserve(view.size());
  std::vector<Color>& open = scratch.open;
  open.clear();
  const auto currentTint = [&]() -> std::optional<Color> {
    if (open.empty()) return std::nullopt;
    // The innermost open tag wins; closing it brings back the tint around it.
    return open.back();
  };
  size_t i = 0;
  while (i < view.size()) {
    const std::u32string_view rest = view.substr(i);
    if (rest.front() == U'<') {
      if (const auto tag = ParseOpenTag(rest)) {
        open.push_back(tag->first);
        i += tag->second;
        continue;
      }
      if (rest.starts_with(kCloseColor) && !open.empty()) {
        open.pop_back();
        i += kCloseColor.size();
        continue;
      }
    } else if (rest.front() == U'&') {
      bool matched = false;
      for (const Entity& entity : kEntities) {
        if (rest.starts_with(entity.spelling)) {
          out.push_back({entity.shown, currentTint()});
          // Skips the whole entity, so its output is not read again: "&amp;lt;" shows as "&lt;"
          // and not as "<".
          i += entity.spelling.size();
          matched = true;
          break;
        }
      }
      if (matched) continue;
    }
    out.push_back({rest.front(), currentTint()});
    ++i;
  }
}

void PlainText(std::string_view utf8, std::vector<StyledChar>& out, RichTextScratch& scratch) {
  DecodeUtf8(utf8, scratch.decoded);
  out.clear();
  for (const char32_t c : scratch.decoded) out.push_back({c, std::nullopt});
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte works for UTF-8 because the bytes of multi-byte characters are all above
  // 0x7F. Only the input is scanned, so the ampersands written here are not escaped again.
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace engine
