#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// The parts of an absolute http(s) URL that the services check.
struct UrlParts {
  std::string scheme;  // lower case: "http" or "https"
  std::string host;    // without brackets for IPv6
  int port = 0;        // 0 when not given
};

// Nullopt unless `url` is an absolute http or https URL with a host.
std::optional<UrlParts> ParseHttpUrl(std::string_view url);

// "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

// A URL a secret may travel to: https, or http to this machine only. False, with why, otherwise.
bool IsTrustedServiceUrl(std::string_view url, std::string* why = nullptr);

// Every byte but A-Z a-z 0-9 - _ ~ as %XX; '.' too, so that no segment ever reads as "." or "..".
std::string PercentEncode(std::string_view text);
// The inverse; nullopt for a bad escape.
std::optional<std::string> PercentDecode(std::string_view text);

// The URL as log lines and failure texts show it: no user info, no query, no fragment, so that a
// token sent as a parameter never reaches a log.
std::string RedactUrl(std::string_view url);

// `base` without its trailing slashes, then `path` (which starts with '/').
std::string JoinUrl(std::string_view base, std::string_view path);

// True when `text` is an IPv4 or IPv6 address literal (no port, no brackets, no spaces).
bool IsIpLiteral(std::string_view text);

}  // namespace sdk
