/*
 * Parses, checks and rewrites URLs as text, with no name lookup. ParseHttpUrl splits out scheme,
 * host and port in the form that IsLoopbackHost expects, and IsTrustedServiceUrl decides from the
 * two together. Redaction and joining work on the raw text without parsing it first. The functions
 * keep no state, and a refusal shows as nullopt or false.
 */
#include "sdk/http/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sdk {
namespace {

// The lambda takes unsigned char because tolower is undefined for most negative values.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::optional<UrlParts> ParseHttpUrl(std::string_view url) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  UrlParts parts;
  parts.scheme = Lower(url.substr(0, sep));
  if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
  std::string_view rest = url.substr(sep + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User info is cut at the last '@', so an authority of "localhost@other" gives the host "other"
  // and not localhost.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  std::string_view portText;
  // A bracketed IPv6 host has colons of its own, so the port is looked for only after the ']':
  // "[::1]:80" gives "::1" and 80.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    parts.host = Lower(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    const size_t colon = authority.rfind(':');
    parts.host = Lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (parts.host.empty()) return std::nullopt;
  if (!portText.empty()) {
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), parts.port);
    // Trailing characters, as in "80x", and a written 0 are refused, so a port of 0 in the result
    // means none was given; "host:" counts as none.
    if (ec != std::errc() || end != portText.data() + portText.size() || parts.port < 1 || parts.port > 65535) {
      return std::nullopt;
    }
  }
  return parts;
}

// Expects the form ParseHttpUrl gives: lower case, without brackets. ntohl puts the first octet on
// top, so the shift by 24 leaves that octet alone to compare with 127.
bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  in_addr v4{};
  const std::string h(host);
  return inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

bool IsTrustedServiceUrl(std::string_view url, std::string* why) {
  auto parts = ParseHttpUrl(url);
  if (!parts) {
    if (why) *why = "is not an http or https URL";
    return false;
  }
  if (parts->scheme == "http" && !IsLoopbackHost(parts->host)) {
    if (why) *why = "must use https (http only to this machine)";
    return false;
  }
  return true;
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // '.' is 0x2E: the high half gives '2' and the low half, 14, gives 'E', so "a.b" becomes
      // "a%2Eb".
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: a final "%4" fails, while "%41" gives 4 * 16 + 1 = 65, an 'A'.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = hex(text[i + 1]);
    const int lo = hex(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::string RedactUrl(std::string_view url) {
  std::string_view kept = url.substr(0, url.find_first_of("?#"));
  const size_t sep = kept.find("://");
  if (sep == std::string_view::npos) return std::string(kept);
  const size_t authorityStart = sep + 3;
  const size_t authorityEnd = std::min(kept.size(), kept.find('/', authorityStart));
  // Only an '@' before the path's first slash ends user info: after the scheme, "u:p@host/a@b?k=v"
  // leaves "host/a@b".
  const size_t at = kept.substr(0, authorityEnd).rfind('@');
  if (at == std::string_view::npos || at < authorityStart) return std::string(kept);
  return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(at + 1));
}

std::string JoinUrl(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return std::string(base) + std::string(path);
}

bool IsIpLiteral(std::string_view text) {
  if (text.empty() || text.size() > 45) return false;
  // inet_pton needs a terminated string, which a view need not be.
  const std::string t(text);
  in_addr v4{};
  in6_addr v6{};
  return inet_pton(AF_INET, t.c_str(), &v4) == 1 || inet_pton(AF_INET6, t.c_str(), &v6) == 1;
}

}  // namespace sdk
