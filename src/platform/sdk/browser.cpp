/*
 * Decides which addresses may go to a browser and passes the accepted ones to the subclass's
 * Launch. Open tests the whole address with IsWebAddress first; a refusal is logged in printable
 * form and returns false, otherwise the result is Launch's own.
 */
#include "platform/sdk/browser.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/engine/log.h"

namespace engine {
namespace {

// `prefix` in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The size test must come first: std::equal reads prefix.size() characters of `text` without
  // checking its end.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return lower == std::tolower(static_cast<unsigned char>(c));
         });
}

std::string_view AfterScheme(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://"}) {
    if (StartsWithIgnoringCase(url, scheme)) return url.substr(scheme.size());
  }
  // An empty rest gives an empty host in IsWebAddress, which is how other schemes are refused.
  return {};
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

bool IsPrintableWithoutSpaces(char c) {
  return c != ' ' && !IsControl(c);
}

// A refused address is logged as text that cannot break the log's lines.
std::string Printable(std::string_view text) {
  std::string printable(text);
  std::replace_if(printable.begin(), printable.end(), IsControl, '?');
  return printable;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  const std::string_view rest = AfterScheme(url);
  // A rest of "/page" has an empty host and is refused; with no delimiter, the whole rest is the
  // host.
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  return !host.empty() && std::all_of(url.begin(), url.end(), IsPrintableWithoutSpaces);
}

bool Browser::Open(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Browser: refused to open \"" + Printable(url) +
                 "\": only http and https addresses are opened");
    return false;
  }
  return Launch(url);
}

}  // namespace engine
