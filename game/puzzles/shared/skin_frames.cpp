/*
 * Finds the counterpart of the sprite on show in another skin, using the number in its name as the
 * index.
 */
#include "game/puzzles/shared/skin_frames.h"

#include <charconv>
#include <string>

namespace game {

int SpriteNumber(const Sprite* sprite) {
  if (!sprite || sprite->name.empty()) return -1;
  const std::string& name = sprite->name;
  int n = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name must be a number: "12" gives 12, "3a" leaves a rest and gives -1, and "-2"
  // parses but is refused as negative.
  return error == std::errc() && end == name.data() + name.size() && n >= 0 ? n : -1;
}

SpritePtr SkinFrame(const std::vector<SpritePtr>& skin, int n) {
  return n >= 0 && n < static_cast<int>(skin.size()) ? skin[static_cast<size_t>(n)] : nullptr;
}

void FollowSkinFrame(SpriteProperty* picture, const std::vector<SpritePtr>& skin, int& spriteNo) {
  if (!picture) return;
  const int n = SpriteNumber(picture->GetSprite().get());
  if (n < 0) return;
  // Stored before the skin is asked, so it is updated even when the skin lacks that frame.
  spriteNo = n;
  if (SpritePtr frame = SkinFrame(skin, n)) picture->SetSprite(frame);
}

}  // namespace game
