/*
 * Converts colours between float, byte and HSV forms, and provides the clamped blend on top of
 * LerpUnclamped.
 */
#include "engine/core/math/color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

// Clamping comes first because casting a float outside the byte range is undefined; 0.2 becomes
// 51, and an HDR 3.0 becomes 255.
uint8_t ToByte(float component) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(component) * 255.0f)); }

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float max = std::max({rgb.r, rgb.g, rgb.b});
  const float min = std::min({rgb.r, rgb.g, rgb.b});
  const float chroma = max - min;
  v = max;
  s = max > 0.0f ? chroma / max : 0.0f;
  // Greys have no dominant primary, so hue is set to 0 and the divisions by chroma below are
  // avoided.
  if (chroma <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Hue in sixths of the circle, measured from the dominant primary.
  float sixths;
  if (max == rgb.r)
    sixths = (rgb.g - rgb.b) / chroma;
  else if (max == rgb.g)
    sixths = 2.0f + (rgb.b - rgb.r) / chroma;
  else
    sixths = 4.0f + (rgb.r - rgb.g) / chroma;
  // Red with more blue than green gives a negative value: (1, 0, 0.5) yields -0.5 sixths, which
  // wraps to about 0.917.
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
  if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  const float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Keeps the sector in 0..5 even if rounding brings sixths up to 6.
  const int sector = std::min(static_cast<int>(sixths), 5);
  const float f = sixths - static_cast<float>(sector);
  // p is the lowest channel, q falls across the sector and t rises. With s = v = 1 and hue 1/12, f
  // is about 0.5 in sector 0, giving about (1, 0.5, 0).
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  Color c;
  switch (sector) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

}  // namespace engine
