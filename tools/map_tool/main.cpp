// ks_map_tool: checks map files of content/maps and prints what they build, or every problem.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "content/maps/embedded_maps.h"
#include "content/maps/map_check.h"
#include "content/maps/map_desc.h"
#include "engine/core/world/world.h"

namespace {

using namespace content::maps;

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: ks_map_tool [--lanes] FILE.json...\n"
               "       ks_map_tool [--lanes] --embedded NAME...\n"
               "Builds each map as the game does (splines baked into lane lists, ids generated, start\n"
               "lanes picked) and checks it. Prints a summary of each map that checks out, and every\n"
               "problem as \"file: where: reason\" otherwise.\n"
               "  --lanes      also list every lane entry with its id and point lists\n"
               "  --embedded   check the copies built into the program, by name (\"map0\")\n"
               "Exit status: 0 when every map checks out, 1 when one does not or cannot be read, 2 on\n"
               "a usage error.\n");
}

// Check calls this only for a report without problems. The summary and start lanes are printed in
// any case; `lanes` adds the list in between.
void PrintSummary(const MapReport& report, const std::string& file, bool lanes) {
  int pieces = 0;
  std::string kinds;
  // The enum value is the index into piecesByKind, and this list sets the order of the output. A
  // kind missing from the list would be left out of both the text and the total. Counts of 12, 4,
  // 0, 1 and 2 give 19 pieces, and the kind with 0 is still named.
  for (PieceKind kind : {PieceKind::Straight, PieceKind::Corner, PieceKind::ThreeWay, PieceKind::Crossroads, PieceKind::RoadEnd}) {
    const int n = report.piecesByKind[static_cast<size_t>(kind)];
    pieces += n;
    kinds += (kinds.empty() ? "" : ", ") + std::to_string(n) + " " + KindName(kind);
  }
  std::printf("%s: map \"%s\": %d road pieces (%s), %zu lane entries, %d Way3Trap markers, %d ct01 barriers, "
              "%d scenery colliders, %d street lamps, %d traffic lights, %d crossings, %d ducks\n",
              file.c_str(), report.name.c_str(), pieces, kinds.c_str(), report.lanes.size(), report.way3Traps,
              report.barriers, report.scenery, report.lamps, report.trafficLights, report.crossings, report.ducks);
  if (lanes) {
    std::printf("lane entries:\n");
    for (const MapReport::Lane& lane : report.lanes) {
      std::printf("  %-40s %-24s straight %d (%d points), turns %d\n", lane.where.c_str(), lane.wayID.c_str(),
                  lane.straightLists, lane.straightPoints, lane.turnLists);
    }
  }
  std::printf("start lanes:\n");
  for (const StartPick& start : report.starts) {
    std::printf("  %-20s %-24s %s\n", start.name.c_str(), start.wayID.c_str(), start.where.c_str());
  }
}

// 0 when the map checks out, 1 otherwise.
// Map files are a few hundred kilobytes; anything far larger is not a map.
constexpr std::uintmax_t kMaxMapBytes = 64u << 20;

// Reads a map file whole; empty when it worked, otherwise why not. Only a regular file is read,
// so a directory, a device or a pipe is refused instead of read without end.
std::string ReadMapFile(const std::string& name, std::string& text) {
  // The error_code overloads report failure through `error` instead of throwing, so each failure
  // comes back as text for main to print and the remaining files still get their turn.
  std::error_code error;
  const auto status = std::filesystem::status(name, error);
  if (error) return "cannot read: " + error.message();
  // Has to come before the size and the read: file_size has no useful answer for a pipe or a
  // device.
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  if (error) return "cannot read: " + error.message();
  // The size is tested before anything is read, so a huge file never gets into memory. The limit
  // is 64 * 1048576 = 67108864 bytes, and a file of exactly that size still passes.
  if (size > kMaxMapBytes) return "larger than 64 MB, so not a map";
  // Binary mode hands over the bytes as they are, with no newline translation on platforms that do
  // it.
  std::ifstream in(name, std::ios::binary);
  if (!in) return "cannot read: " + std::string(std::strerror(errno));
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return "cannot read";
  return {};
}

// `file` serves as the label in messages, and `text` is what gets checked, so disk files and
// built-in maps go through the same code. Problems go to stderr and the summary to stdout, which
// lets a caller separate them.
int Check(std::string_view text, const std::string& file, bool lanes) {
  const MapReport report = CheckMapText(text, file);
  if (!report.ok()) {
    for (const Problem& problem : report.problems) std::fprintf(stderr, "%s\n", problem.text().c_str());
    return 1;
  }
  PrintSummary(report, file, lanes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool lanes = false, embedded = false;
  std::vector<std::string> names;
  // Options and names may come in any order, because names are only collected here and handled
  // after the loop: "map0 --embedded" means the same as "--embedded map0". The flags therefore
  // hold for all names of the run.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--lanes") {
      lanes = true;
    } else if (arg == "--embedded") {
      embedded = true;
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else if (arg.starts_with("-")) {
      // Anything else that begins with a dash is taken for an unknown option, so a file of such a
      // name has to be given with a path, as in "./-a.json".
      PrintUsage(stderr);
      return 2;
    } else {
      names.emplace_back(arg);
    }
  }
  if (names.empty()) {
    PrintUsage(stderr);
    return 2;
  }

  engine::WorldConfig config;
  // Keeps the World's log out of the tool's own output.
  config.echoLog = false;
  engine::World world(config);  // the maps are built in it, one after the other
  int status = 0;
  // A name that fails sets the status and the loop goes on, so one run reports on all the maps
  // given.
  for (const std::string& name : names) {
    if (embedded) {
      const EmbeddedMap* map = FindEmbeddedMap(name);
      if (!map) {
        std::fprintf(stderr, "%s: no such map is built in\n", name.c_str());
        status = 1;
        continue;
      }
      // The bitwise or keeps an earlier failure: results of 0, 1 and 0 leave the status at 1.
      // Messages carry the map's own file name, not the name typed.
      status |= Check(map->text, std::string(map->file), lanes);
      continue;
    }
    std::string text;
    // An empty answer means success, and only then is `text` complete. It is declared inside the
    // loop, so nothing of the previous file is left in it.
    if (const std::string problem = ReadMapFile(name, text); !problem.empty()) {
      std::fprintf(stderr, "%s: file: %s\n", name.c_str(), problem.c_str());
      status = 1;
      continue;
    }
    status |= Check(text, name, lanes);
  }
  return status;
}
