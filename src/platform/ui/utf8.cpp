/*
 * Converts between UTF-8 bytes and code points. Decoding takes the sequence length from the lead
 * byte, gathers six bits from each continuation byte, then rejects values that UTF-8 does not
 * allow.
 */
#include "platform/ui/utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte announces, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  DecodeUtf8(text, out);
  return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
  // Both tables are indexed by sequence length: the lead byte's payload bits, and the smallest
  // code point that needs that length.
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  out.clear();
  // Each code point uses at least one byte, so this room always suffices.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    char32_t codepoint = lead & kLeadMask[length];
    int taken = 1;
    while (taken < length && IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
      // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
      codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
      ++taken;
    }
    // C0 80 decodes to 0, below the 0x80 a two-byte sequence must reach, so it is rejected as
    // overlong. Surrogates are rejected too.
    const bool overlongOrInvalid = codepoint < kSmallest[length] || codepoint > 0x10FFFF ||
                                   (codepoint >= 0xD800 && codepoint <= 0xDFFF);
    out.push_back(taken < length || overlongOrInvalid ? kReplacementCharacter : codepoint);
    // A byte that broke the sequence is not consumed: C3 41 gives a replacement character, then
    // 'A'.
    i += taken;
  }
}

// Picks the shortest form: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t codepoint) {
  if (codepoint < 0x80) {
    out.push_back(static_cast<char>(codepoint));
  } else if (codepoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codepoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
  } else if (codepoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codepoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codepoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
  }
}

// Continuation bytes go first; the loop ends once the byte that led them is removed.
void PopLastCodepoint(std::string& text) {
  while (!text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if (!IsContinuation(last)) return;
  }
}

}  // namespace engine
