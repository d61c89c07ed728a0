/*
 * Passes text to and from SDL's clipboard, copying SDL's buffer before freeing it; null reads as
 * empty.
 */
#include "engine/backend/windowed/sdl_clipboard.h"

#include <SDL2/SDL.h>

namespace engine {

void SdlClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace engine
