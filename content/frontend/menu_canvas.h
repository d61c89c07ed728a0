#pragma once
#include <string>

#include "engine/ui/ui.h"

namespace content::frontend {

// The front end's screens are laid out on a 1080x1920 portrait reference, scaled to fit.
inline constexpr engine::Vector2 kMenuReference{1080, 1920};
engine::GameObject* MenuCanvas(const std::string& name, int sortingOrder);

}  // namespace content::frontend
