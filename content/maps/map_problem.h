#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace content::maps {

// One fault of a map file: the file, where in it (a field path such as "tiles[3].open", or a
// tile such as "tile [2,1], lane from S") and why it is wrong.
struct Problem {
  std::string file;
  std::string where;
  std::string reason;

  // "file: where: reason".
  std::string text() const;
};
using Problems = std::vector<Problem>;

// Every problem of a map, one per line; thrown where a map that does not check out must not load.
class MapError : public std::runtime_error {
 public:
  explicit MapError(Problems problems);
  const Problems& problems() const { return problems_; }

 private:
  Problems problems_;
};

}  // namespace content::maps
