/*
 * Formats map problems as text and joins a list of them into the message of one exception.
 */
#include "content/maps/map_problem.h"

namespace content::maps {

std::string Problem::text() const { return file + ": " + where + ": " + reason; }

namespace {
std::string JoinLines(const Problems& problems) {
  std::string text;
  for (const Problem& p : problems) text += (text.empty() ? "" : "\n") + p.text();
  return text;
}
}  // namespace

// The base is initialised before the member, so the message is joined before the list is moved
// away.
MapError::MapError(Problems problems) : std::runtime_error(JoinLines(problems)), problems_(std::move(problems)) {}

}  // namespace content::maps
