/*
 * Keeps a smoothed frame time in Update and turns it into text in OnGUI, so the label changes
 * gradually.
 */
#include "game/delivery/devtools/fps_display.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string FPSDisplay::Label(float deltaTime) {
  const double msec = deltaTime * 1000.0;
  const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
  // Halves round away from zero, as the label's number format does.
  char text[64];
  // For 1/60 s, 16.667 ms becomes 166.67, rounds to 167 and prints as 16.7.
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", std::round(msec * 10) / 10, std::round(fps));
  return text;
}

void FPSDisplay::Awake() { Application::SetTargetFrameRate(60); }

void FPSDisplay::Update() { deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::OnGUI() {
  const int w = Screen::width();
  // The height is cut to a whole number: 1080 pixels give 21, which is also the font size.
  const int h = Screen::height() * 2 / 100;
  GUIStyle style;
  style.alignment = TextAnchor::UpperLeft;
  style.fontSize = h;
  style.textColor = Color(0.0f, 0.0f, 0.5f, 1.0f);
  GUI::Label(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Label(deltaTime), style);
}

}  // namespace game
