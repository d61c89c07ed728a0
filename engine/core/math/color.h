#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Linear RGBA colour, components nominally in [0,1] (HDR values above 1 are allowed).
// Color() is all zero, i.e. transparent black; Color(r, g, b) is opaque.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // A warm yellow, (255, 235, 4) in bytes, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // All four components; t clamped to [0,1].
  static Color Lerp(Color a, Color b, float t);
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }

  // Hue, saturation and value in [0,1] (hue 0 is red). Alpha is ignored.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Opaque colour; hue wraps around. Without hdr the result is clamped to [0,1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Component-wise (tinting).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

// Approximate, like the vectors: components within about 1e-5 overall.
constexpr bool operator==(Color x, Color y) {
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

// 8 bits per channel. Color32() is all zero.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Each component clamped to [0,1] and rounded to the nearest of 0..255.
  explicit Color32(Color c);

  // Each byte divided by 255.
  explicit operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32, Color32) = default;
};

// HTML-style colour strings.
struct ColorUtility {
  // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; a missing alpha
  // is opaque) and the names red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
  // fuchsia, white, silver, grey (or gray), black, orange, brown, maroon, green, olive, navy,
  // teal, aqua, magenta (any case). Anything else returns false and leaves out untouched.
  static bool TryParseHtmlString(const std::string& text, Color& out);
  // "RRGGBB" / "RRGGBBAA", upper case, without '#'.
  static std::string ToHtmlStringRGB(Color c);
  static std::string ToHtmlStringRGBA(Color c);
};

}  // namespace engine
