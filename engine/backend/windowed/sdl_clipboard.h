#pragma once
#include "engine/extras/clipboard/clipboard.h"

namespace engine {

// The desktop's clipboard through SDL (needs SDL's video started, as a GlWindow does).
class SdlClipboard : public ClipboardBackend {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;
};

}  // namespace engine
