#pragma once
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"
#include "engine/ui/graphics/text_anchor.h"

namespace engine {

// The immediate-mode UI: behaviours that derive from GuiBehaviour draw labels from OnGUI, once a
// frame after the render step (frame_order::kImmediateGui). Nothing is kept between frames but
// the last frame's labels, which the windowed backend draws over the canvases and tests read.

struct GUIStyle {
  int fontSize = 14;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor = Color::black();
};

// A label as OnGUI asked for it. `position` is in screen pixels from the top-left corner, y down.
struct GuiLabel {
  Rect position;
  std::string text;
  GUIStyle style;
};

class World;

class GUI {
 public:
  // Adds a label to the frame being drawn. Outside OnGUI (or without a World) it is dropped.
  static void Label(Rect position, std::string text, const GUIStyle& style = {});
};

// A behaviour with an OnGUI step. It joins the pass when first enabled; a subclass that overrides
// OnEnable calls GuiBehaviour::OnEnable.
class GuiBehaviour : public Behaviour {
 public:
  GuiBehaviour() = default;
  GuiBehaviour(const GuiBehaviour& other) : Behaviour(other) {}  // a copy joins on its own

  // Called once a frame while the behaviour is enabled on an active object.
  virtual void OnGUI() {}
  void OnEnable() override;

 private:
  bool registered_ = false;
};

// The World's pass: calls OnGUI of every enabled GuiBehaviour in the order they joined, then keeps
// the labels they drew until the next pass.
class GuiSystem : public WorldSystem {
 public:
  explicit GuiSystem(World& world);
  static GuiSystem* Current();

  void Add(GuiBehaviour& behaviour);
  void Draw();  // run by the frame hook
  const std::vector<GuiLabel>& lastFrameLabels() const { return shown_; }

 private:
  friend class GUI;
  std::vector<Ref<GuiBehaviour>> behaviours_;
  std::vector<GuiLabel> drawing_;
  std::vector<GuiLabel> shown_;
  bool inPass_ = false;
};

}  // namespace engine
