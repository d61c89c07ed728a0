/*
 * Parses HTML-style colour text and writes colours back as hex digits. Hex strings and table names
 * both become a packed 32-bit value with red in the top byte and alpha in the lowest, which
 * FromRgba unpacks. Output goes through Color32, so components are clamped and rounded before
 * printing.
 */
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/core/math/color.h"

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

// Names must be lower case here, as EqualsIgnoringCase lowers only the caller's text. "green" is
// the darker (0, 128, 0); "lime" is the one that equals Color::green().
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},   {"blue", 0x0000ffff},    {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff}, {"yellow", 0xffff00ff},  {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},  {"silver", 0xc0c0c0ff},  {"grey", 0x808080ff},
    {"gray", 0x808080ff},      {"black", 0x000000ff},  {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},    {"green", 0x008000ff},  {"olive", 0x808000ff},   {"navy", 0x000080ff},
    {"teal", 0x008080ff},      {"aqua", 0x00ffffff},   {"magenta", 0xff00ffff},
}};

// Returns -1 for a character that is not a hex digit, which ParseHex turns into failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color FromRgba(uint32_t rgba) {
  // Each cast keeps the low eight bits of the shifted value, so 0xff8800ff unpacks to 255, 136, 0,
  // 255.
  return static_cast<Color>(Color32(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)));
}

bool ParseHex(std::string_view digits, Color& out) {
  const size_t n = digits.size();
  // Besides rejecting other forms, this caps the input at eight digits, which exactly fill the 32
  // bits.
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  uint32_t rgba = 0;
  if (n <= 4) {
    // Short form: each digit stands for a doubled pair (#f80 is #ff8800).
    for (char c : digits) {
      const int d = HexDigit(c);
      if (d < 0) return false;
      // Multiplying by 17 repeats the digit: 8 becomes 136, or 0x88.
      rgba = (rgba << 8) | uint32_t(d * 17);
    }
    if (n == 3) rgba = (rgba << 8) | 0xff;
  } else {
    for (char c : digits) {
      const int d = HexDigit(c);
      if (d < 0) return false;
      rgba = (rgba << 4) | uint32_t(d);
    }
    if (n == 6) rgba = (rgba << 8) | 0xff;
  }
  // Assigned only once every digit has been accepted, so a failed parse leaves the caller's colour
  // as it was.
  out = FromRgba(rgba);
  return true;
}

// b must already be lower case. The unsigned char cast is needed because std::tolower is undefined
// for negative values other than EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

std::string Hex(Color c, bool withAlpha) {
  const Color32 bytes(c);
  // Room for eight digits and the terminating null.
  char buffer[9];
  if (withAlpha)
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
  else
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", bytes.r, bytes.g, bytes.b);
  return buffer;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(const std::string& text, Color& out) {
  // A leading '#' commits to hex: if that fails, the names are not tried.
  if (!text.empty() && text[0] == '#') return ParseHex(std::string_view(text).substr(1), out);
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoringCase(text, named.name)) {
      out = FromRgba(named.rgba);
      return true;
    }
  }
  return false;
}

std::string ColorUtility::ToHtmlStringRGB(Color c) { return Hex(c, false); }

std::string ColorUtility::ToHtmlStringRGBA(Color c) { return Hex(c, true); }

}  // namespace engine
