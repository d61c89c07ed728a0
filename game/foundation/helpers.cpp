/*
 * Caches wait objects by duration, picks single lines out of a text and clears a transform's
 * children.
 */
#include "game/foundation/helpers.h"

#include <vector>

namespace game {

const WaitForSeconds& Helpers::NewWaitForSeconds(float time) {
  auto it = waits_.find(time);
  // Inserting into a std::map moves no existing entry, so references returned earlier stay valid
  // as the cache grows.
  if (it == waits_.end()) it = waits_.emplace(time, WaitForSeconds{time}).first;
  return it->second;
}

std::string Helpers::ReadLine(std::string_view text, int lineNumber) {
  if (lineNumber <= 0) return {};
  int count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (++count == lineNumber) return std::string(line);
    if (end == std::string_view::npos) break;
    pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return {};
}

void Helpers::DestroyChildren(Transform* t) {
  if (!t) return;
  std::vector<GameObject*> children;
  // Gathered first, so the indices can't shift while children are being destroyed.
  for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i)->gameObject());
  for (GameObject* child : children) Object::Destroy(child);
}

}  // namespace game
