/*
 * Turns map JSON into a MapDesc: one pass looks for repeated keys, a second parses, and then a
 * reader function for each kind of object fills a plain description. Each of these wraps its JSON
 * value in a Fields, which checks types and remembers the keys asked for. Faults go into one
 * shared list and reading carries on, so a single run can report many. Optional fields that are
 * absent keep the description's defaults. A MapDesc comes back even when the file is faulty, so
 * callers must look at the problem list before using it.
 */
#include "content/maps/map_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace content::maps {

namespace {

using Json = nlohmann::json;

// Cells and tile sizes a map may use: far beyond any real town, and small enough that a cell's
// neighbours, the ground's margin and the world coordinates stay exact in int and float.
constexpr long long kMaxCell = 100000;
// The message in ReadMap spells this limit out as 1000, so the two must change together.
constexpr float kMaxTileSize = 1000;

// Reads the fields of one JSON object, reporting each fault under the object's path, and
// afterwards every field it was not asked for (a misspelt name must not pass unnoticed).
class Fields {
 public:
  // The value, file name and problem list are held by reference and must outlive this object; only
  // the path is its own. A value that is not an object is reported once here, and Get then returns
  // nothing without adding a problem for each required field.
  Fields(const Json& value, std::string path, const std::string& file, Problems& problems)
      : value_(value), path_(std::move(path)), file_(file), problems_(problems) {
    if (!value_.is_object()) Fail(path_.empty() ? "top level" : path_, "expected an object");
  }
  // Runs as the reader function returns, after its last Get, so the set of asked keys is complete
  // by then.
  ~Fields() {
    if (!value_.is_object()) return;
    for (const auto& [key, unused] : value_.items()) {
      if (!asked_.count(key)) Fail(Path(key), "unknown field");
    }
  }
  // A copy would report the unknown fields a second time when destroyed.
  Fields(const Fields&) = delete;

  bool ok() const { return value_.is_object(); }
  // Under "tiles[3]" the key "open" gives "tiles[3].open"; at the root, whose path is empty, it
  // stays "open".
  std::string Path(std::string_view key) const { return path_.empty() ? std::string(key) : path_ + "." + std::string(key); }
  void Fail(const std::string& where, const std::string& reason) { problems_.push_back({file_, where, reason}); }

  // The field's value, or none when it is absent (a problem when it is required).
  const Json* Get(std::string_view key, bool required) {
    // Noted before the lookup and whatever the value turns out to be, so a field of the wrong type
    // is not also called unknown. Asking for the same key twice does no harm.
    asked_.emplace(key);
    if (!ok()) return nullptr;
    auto it = value_.find(std::string(key));
    if (it == value_.end()) {
      if (required) Fail(Path(key), "missing");
      return nullptr;
    }
    return &*it;
  }

  // As with the other typed readers below, true means that out was written. False means absent or
  // faulty and leaves out as it was, so a caller that must tell the two apart calls Get first.
  bool Text(std::string_view key, std::string& out, bool required) {
    const Json* v = Get(key, required);
    if (!v) return false;
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
      Fail(Path(key), "expected a non-empty text");
      return false;
    }
    out = v->get<std::string>();
    return true;
  }

  bool Number(std::string_view key, float& out, bool required) {
    const Json* v = Get(key, required);
    if (!v) return false;
    // Tested after the conversion to float, because a number such as 1e40 is finite as a double
    // but not as a float.
    if (!v->is_number() || !std::isfinite(v->get<float>())) {
      Fail(Path(key), "expected a number");
      return false;
    }
    out = v->get<float>();
    return true;
  }

  bool Bool(std::string_view key, bool& out) {
    const Json* v = Get(key, false);
    if (!v) return false;
    if (!v->is_boolean()) {
      Fail(Path(key), "expected true or false");
      return false;
    }
    out = v->get<bool>();
    return true;
  }

  // A list of `minCount` to `maxCount` numbers.
  bool Numbers(std::string_view key, std::vector<float>& out, size_t minCount, size_t maxCount, bool required) {
    const Json* v = Get(key, required);
    if (!v) return false;
    // The array test comes first and the loop stops at the first bad element, so nothing is
    // indexed or converted before its type is known.
    bool good = v->is_array() && v->size() >= minCount && v->size() <= maxCount;
    for (size_t i = 0; good && i < v->size(); ++i) good = (*v)[i].is_number() && std::isfinite((*v)[i].get<float>());
    if (!good) {
      Fail(Path(key), minCount == maxCount ? "expected " + std::to_string(minCount) + " numbers"
                                           : "expected " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers");
      return false;
    }
    out.clear();
    for (const Json& n : *v) out.push_back(n.get<float>());
    return true;
  }

  bool CellField(std::string_view key, Cell& out, bool required) {
    const Json* v = Get(key, required);
    if (!v) return false;
    // The library counts 2.0 as a floating-point number, so [2.0, 1] is refused although its value
    // is whole.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() || !(*v)[1].is_number_integer()) {
      Fail(Path(key), "expected a cell [column, row] of two whole numbers");
      return false;
    }
    auto fits = [](const Json& n) {
      // Large unsigned values are compared as unsigned: converted to long long first, one above
      // its range would turn negative and could pass the test below.
      if (n.is_number_unsigned()) return n.get<unsigned long long>() <= static_cast<unsigned long long>(kMaxCell);
      const long long x = n.get<long long>();
      return x >= -kMaxCell && x <= kMaxCell;
    };
    if (!fits((*v)[0]) || !fits((*v)[1])) {
      Fail(Path(key), "expected a cell whose column and row are from -" + std::to_string(kMaxCell) + " to " + std::to_string(kMaxCell));
      return false;
    }
    // The range test above is what makes this narrowing to int exact.
    out = {(*v)[0].get<int>(), (*v)[1].get<int>()};
    return true;
  }

  bool Offset(std::string_view key, engine::Vector2& out) {
    std::vector<float> xz;
    if (!Numbers(key, xz, 2, 2, false)) return false;
    out = {xz[0], xz[1]};
    return true;
  }

  bool ColorField(std::string_view key, engine::Color& out) {
    std::vector<float> c;
    if (!Numbers(key, c, 3, 4, false)) return false;
    // Alpha may be left out: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    out = {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
    return true;
  }

  bool SideField(std::string_view key, Side& out, bool required) {
    std::string text;
    if (!Text(key, text, required)) return false;
    if (text.size() != 1 || !ParseSide(text[0], out)) {
      Fail(Path(key), "expected one side, N, E, S or W, got \"" + text + "\"");
      return false;
    }
    return true;
  }

  // Matches capital letters only, so "n" is no side. Static because lists of turns and the letters
  // of "open" are parsed without a field of their own.
  static bool ParseSide(char letter, Side& out) {
    for (Side side : kSides) {
      if (SideLetter(side) == letter) {
        out = side;
        return true;
      }
    }
    return false;
  }

 private:
  const Json& value_;
  std::string path_;
  const std::string& file_;
  Problems& problems_;
  std::set<std::string, std::less<>> asked_;
};

// An array field's items, each with its path; a problem when the field is not an array.
template <class Each>
void ForEachItem(Fields& parent, std::string_view key, bool required, Each each) {
  const Json* v = parent.Get(key, required);
  if (!v) return;
  if (!v->is_array()) {
    parent.Fail(parent.Path(key), "expected a list");
    return;
  }
  // Items are passed on with their type unchecked, under paths such as "tiles[3]"; the callback
  // must test them.
  for (size_t i = 0; i < v->size(); ++i) each((*v)[i], parent.Path(key) + "[" + std::to_string(i) + "]");
}

bool ParseKind(const std::string& text, PieceKind& out) {
  // Compares with KindName, so the spelling is kept in one place. A new kind must be added to this
  // list or files cannot use it; unknown text leaves out unchanged.
  for (PieceKind kind : {PieceKind::Straight, PieceKind::Corner, PieceKind::ThreeWay, PieceKind::Crossroads, PieceKind::RoadEnd}) {
    if (text == KindName(kind)) {
      out = kind;
      return true;
    }
  }
  return false;
}

// Appends the lane only when each field given is good, so a half-read lane never reaches the tile.
void ReadLane(const Json& value, const std::string& path, const std::string& file, Problems& problems, std::vector<LaneDesc>& out) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  LaneDesc lane;
  lane.field = path;
  bool good = f.SideField("from", lane.from, true);
  Side straight;
  // SideField returns false for an absent field too. Asking Get first lets a lane without
  // "straight" stay valid while a bad value spoils it.
  if (f.Get("straight", false)) {
    if (f.SideField("straight", straight, false)) lane.straight = straight;
    else good = false;
  }
  ForEachItem(f, "turns", false, [&](const Json& item, const std::string& itemPath) {
    Side side;
    // The tests run in this order because taking the string of another type throws, and its first
    // letter is read only once the size is known to be 1.
    if (!item.is_string() || item.get_ref<const std::string&>().size() != 1 || !Fields::ParseSide(item.get<std::string>()[0], side)) {
      problems.push_back({file, itemPath, "expected one side, N, E, S or W"});
      good = false;
      return;
    }
    lane.turns.push_back(side);
  });
  if (good) out.push_back(lane);
}

void ReadTile(const Json& value, const std::string& path, const std::string& file, Problems& problems, MapDesc& map) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  TileDesc tile;
  tile.field = path;
  bool good = f.CellField("at", tile.at, true);
  std::string kind;
  bool kindKnown = false;
  if (f.Text("kind", kind, true)) {
    // On an unknown kind tile.kind keeps its default, Straight, so the checks below consult
    // kindKnown before they rely on it.
    kindKnown = ParseKind(kind, tile.kind);
    if (!kindKnown) f.Fail(f.Path("kind"), "unknown kind \"" + kind + "\" (straight, corner, threeWay, crossroads or roadEnd)");
  }
  good = good && kindKnown;
  std::string open;
  if (f.Get("open", false)) {
    if (f.Text("open", open, false)) {
      for (char letter : open) {
        Side side;
        // The second test refuses a repeated letter: "NEN" fails at its third letter, while "NES"
        // sets bits 0, 1 and 2. An empty text has already been refused by Text.
        if (!Fields::ParseSide(letter, side) || tile.open.Has(side)) {
          f.Fail(f.Path("open"), "expected distinct sides from N, E, S and W, got \"" + open + "\"");
          good = false;
          break;
        }
        tile.open.Add(side);
      }
    } else {
      good = false;
    }
  } else if (kindKnown && tile.kind == PieceKind::Crossroads) {
    // A crossroads may leave "open" out, as its four sides are implied; any other known kind must
    // list its sides.
    for (Side side : kSides) tile.open.Add(side);
  } else if (kindKnown) {
    // Reached only for a known kind, so a misspelt kind does not draw a second complaint about its
    // sides.
    f.Fail(f.Path("open"), "missing");
    good = false;
  }
  // An unknown kind is not blamed here, as it might have been meant as a threeWay.
  if (f.Get("way3Trap", false) && f.Bool("way3Trap", tile.way3Trap) && kindKnown && tile.kind != PieceKind::ThreeWay) {
    f.Fail(f.Path("way3Trap"), "only a threeWay tile has a Way3Trap");
  }
  if (f.Get("lanes", false)) {
    // Set before the items are read, so an empty list still counts as given and replaces the
    // kind's own lanes with none.
    tile.lanes.emplace();
    if (tile.kind == PieceKind::RoadEnd) f.Fail(f.Path("lanes"), "the lanes of a roadEnd are fixed");
    ForEachItem(f, "lanes", false, [&](const Json& item, const std::string& itemPath) { ReadLane(item, itemPath, file, problems, *tile.lanes); });
  }
  if (good) map.tiles.push_back(std::move(tile));
}

void ReadScenery(const Json& value, const std::string& path, const std::string& file, Problems& problems, MapDesc& map) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  SceneryDesc item;
  item.field = path;
  bool good = f.Text("name", item.name, true);
  // The read stands to the left of && so that it runs even after an earlier failure. The other way
  // round, the skipped key would never be asked for and would be reported as unknown, and its own
  // faults would be missed.
  good = f.CellField("cell", item.cell, true) && good;
  std::vector<float> size;
  if (f.Numbers("size", size, 3, 3, true)) {
    if (size[0] <= 0 || size[1] <= 0 || size[2] <= 0) {
      f.Fail(f.Path("size"), "expected three sizes above 0");
      good = false;
    }
    item.size = {size[0], size[1], size[2]};
  } else {
    good = false;
  }
  // The result can be ignored: an absent offset keeps its default, and a faulty one is already in
  // the problem list.
  f.Offset("offset", item.offset);
  if (good) map.scenery.push_back(std::move(item));
}

void ReadLamp(const Json& value, const std::string& path, const std::string& file, Problems& problems, LightingDesc& lights) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  LampDesc lamp;
  lamp.field = path;
  bool good = f.CellField("cell", lamp.cell, true);
  f.Offset("offset", lamp.offset);
  f.Number("height", lamp.height, false);
  // The limit is tested only when the file gives a number; otherwise the default of 9 stands.
  if (f.Number("range", lamp.range, false) && lamp.range <= 0) {
    f.Fail(f.Path("range"), "expected a range above 0");
    good = false;
  }
  if (f.Number("intensity", lamp.intensity, false) && lamp.intensity < 0) {
    f.Fail(f.Path("intensity"), "expected an intensity of 0 or more");
    good = false;
  }
  f.ColorField("color", lamp.color);
  if (good) lights.lamps.push_back(lamp);
}

void ReadLights(const Json& value, const std::string& path, const std::string& file, Problems& problems, LightingDesc& lights) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  f.ColorField("day", lights.day);
  f.ColorField("night", lights.night);
  std::vector<float> sun;
  // The colours and the sun are written straight into the map's lighting, so each may be given
  // without the others.
  if (f.Numbers("sun", sun, 3, 3, false)) lights.sunEuler = {sun[0], sun[1], sun[2]};
  ForEachItem(f, "lamps", false, [&](const Json& item, const std::string& itemPath) { ReadLamp(item, itemPath, file, problems, lights); });
}

void ReadStart(const Json& value, const std::string& path, const std::string& file, Problems& problems, MapDesc& map) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  StartDesc start;
  start.field = path;
  bool good = f.Text("name", start.name, true);
  good = f.CellField("cell", start.cell, true) && good;
  good = f.SideField("heading", start.heading, true) && good;
  f.Offset("offset", start.offset);
  // May be absent here, which leaves it empty; StartWayId is where a start without an id is
  // refused.
  f.Text("wayID", start.wayID, false);
  // Compares with the starts kept so far, so one that was dropped as faulty does not reserve its
  // name. The test of good keeps a start whose own name failed to read out of the comparison.
  for (const StartDesc& earlier : map.starts) {
    if (good && earlier.name == start.name) {
      f.Fail(f.Path("name"), "the start \"" + start.name + "\" is already named by " + earlier.field);
      good = false;
    }
  }
  if (good) map.starts.push_back(std::move(start));
}

// A key given twice in one object would leave only its last value. One pass over the text with
// a reader that keeps only the keys of the open objects finds the first such key (empty: none);
// a syntax error is left to the parse that follows.
class DuplicateKeyFinder : public nlohmann::json_sax<Json> {
 public:
  std::string duplicate;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    // Each object gets a set of its own, so {"a": 1, "b": {"a": 2}} holds no duplicate, though the
    // key "a" is still open in the outer object.
    open_.emplace_back();
    return true;
  }
  bool key(string_t& key) override {
    // insert reports false when the key is already in the innermost open object. Returning false
    // then makes the library stop the scan.
    if (!open_.back().insert(key).second) duplicate = key;
    return duplicate.empty();  // stop at the first
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Stops without throwing, which leaves Json::parse to raise the error with its message.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A stack of the objects being read, innermost last; arrays add nothing to it, since they have
  // no keys.
  std::vector<std::set<std::string>> open_;
};

std::string FirstDuplicateKey(std::string_view text) {
  DuplicateKeyFinder finder;
  // The result is ignored because it is false both for a duplicate and for a syntax error; the
  // finder's field tells them apart.
  Json::sax_parse(text, &finder);
  return finder.duplicate;
}

// A walker's path fields; its way points default to pavement to pavement.
void ReadCrossingPath(Fields& f, const MapDesc& map, CrossingPath& path, bool& good) {
  good = f.CellField("cell", path.cell, true) && good;
  f.Number("along", path.along, false);
  if (f.Get("points", false)) {
    // An empty list is accepted and stays empty; the default points below are for a missing field
    // only.
    if (!f.Numbers("points", path.points, 0, 64, false)) good = false;
  } else {
    // One unit beyond each road edge: a road 4 wide gives points -3 and 3. It uses the map's road
    // width, so that must be read before any crossing or duck.
    const float pavement = map.roadWidth / 2 + 1;
    path.points = {-pavement, pavement};
  }
}

// An absent field keeps its default and leaves good alone. A value of 0 or less is still stored in
// out, so the caller must drop the item when good is false.
void ReadPositive(Fields& f, std::string_view key, float& out, bool& good) {
  if (f.Number(key, out, false) && !(out > 0)) {
    f.Fail(f.Path(key), "expected a number above 0");
    good = false;
  }
}

void ReadTrafficLight(const Json& value, const std::string& path, const std::string& file, Problems& problems, MapDesc& map) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  TrafficLightDesc light;
  light.field = path;
  bool good = f.Text("name", light.name, true);
  good = f.CellField("cell", light.cell, true) && good;
  good = f.SideField("side", light.side, true) && good;
  f.Bool("red", light.red);
  ReadPositive(f, "period", light.period, good);
  // Only earlier lights are searched, so the problem lands on the later of two equal names and
  // points back to the first.
  for (const TrafficLightDesc& earlier : map.traffic.lights) {
    if (good && earlier.name == light.name) {
      f.Fail(f.Path("name"), "the light \"" + light.name + "\" is already named by " + earlier.field);
      good = false;
    }
  }
  if (good) map.traffic.lights.push_back(std::move(light));
}

void ReadCrossing(const Json& value, const std::string& path, const std::string& file, Problems& problems, MapDesc& map) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  CrossingDesc crossing;
  crossing.field = path;
  bool good = true;
  ReadCrossingPath(f, map, crossing.path, good);
  f.Text("light", crossing.light, false);
  ReadPositive(f, "speed", crossing.speed, good);
  // Unlike the speed, the wait is not limited to values above 0 here.
  f.Number("wait", crossing.wait, false);
  if (good) map.traffic.crossings.push_back(std::move(crossing));
}

void ReadDuck(const Json& value, const std::string& path, const std::string& file, Problems& problems, MapDesc& map) {
  Fields f(value, path, file, problems);
  if (!f.ok()) return;
  DuckDesc duck;
  duck.field = path;
  bool good = f.Text("name", duck.name, true);
  // A duck either follows a leader or walks a path of its own. Only the fields of the chosen form
  // are asked for, so a duck with a leader that also gives "speed" or "cell" has those reported as
  // unknown.
  if (f.Get("leader", false)) {
    good = f.Text("leader", duck.leader, false) && good;
    ReadPositive(f, "gap", duck.gap, good);
  } else {
    ReadCrossingPath(f, map, duck.path, good);
    ReadPositive(f, "speed", duck.speed, good);
    f.Number("wait", duck.wait, false);
  }
  for (const DuckDesc& earlier : map.traffic.ducks) {
    if (good && earlier.name == duck.name) {
      f.Fail(f.Path("name"), "the duck \"" + duck.name + "\" is already named by " + earlier.field);
      good = false;
    }
  }
  if (good) map.traffic.ducks.push_back(std::move(duck));
}

}  // namespace

MapDesc ReadMap(std::string_view text, const std::string& file, Problems& problems) {
  MapDesc map;
  map.file = file;
  Json root;
  std::string duplicate;
  try {
    // Has to work on the text, because the parsed object keeps one value for each key and no
    // longer shows the repeat.
    duplicate = FirstDuplicateKey(text);
    root = Json::parse(text);
  } catch (const Json::exception& e) {
    // Syntax errors and numbers out of range alike. The library's message names the place;
    // drop its "[json.exception...]" prefix.
    std::string message = e.what();
    if (size_t cut = message.find("] "); cut != std::string::npos) message = message.substr(cut + 2);
    problems.push_back({file, "JSON", message});
    return map;
  }
  // Tested after the parse, so in a text with both a repeated key and a syntax error the syntax
  // error is the one reported.
  if (!duplicate.empty()) {
    problems.push_back({file, "JSON", "the key \"" + duplicate + "\" is given twice in one object"});
    return map;
  }
  // Declared after root, to which it refers, so it is destroyed first. Unknown top-level keys are
  // added at that point, after the problems of the items.
  Fields f(root, "", file, problems);
  if (!f.ok()) return map;
  f.Text("name", map.name, true);
  // The fallback keeps the reading going with a usable size: the road width is measured against it
  // next.
  if (f.Number("tileSize", map.tileSize, false) && !(map.tileSize >= 4 && map.tileSize <= kMaxTileSize)) {
    f.Fail("tileSize", "expected a tile size from 4 to 1000");
    map.tileSize = 10;
  }
  // Needs the tile size settled first: for tiles of 10 the widest road is 5. A refused width falls
  // back to that limit, so default crossing points are still worked out from a sensible road.
  if (f.Number("roadWidth", map.roadWidth, false) && !(map.roadWidth > 0 && map.roadWidth <= map.tileSize / 2)) {
    f.Fail("roadWidth", "expected a road width above 0 and at most half the tile size");
    map.roadWidth = map.tileSize / 2;
  }
  ForEachItem(f, "tiles", true, [&](const Json& item, const std::string& path) { ReadTile(item, path, file, problems, map); });
  ForEachItem(f, "scenery", false, [&](const Json& item, const std::string& path) { ReadScenery(item, path, file, problems, map); });
  // A single object rather than a list, so it is fetched here and its path has no index.
  if (const Json* lights = f.Get("lights", false)) ReadLights(*lights, "lights", file, problems, map.lights);
  ForEachItem(f, "starts", false, [&](const Json& item, const std::string& path) { ReadStart(item, path, file, problems, map); });
  ForEachItem(f, "trafficLights", false, [&](const Json& item, const std::string& path) { ReadTrafficLight(item, path, file, problems, map); });
  ForEachItem(f, "crossings", false, [&](const Json& item, const std::string& path) { ReadCrossing(item, path, file, problems, map); });
  ForEachItem(f, "ducks", false, [&](const Json& item, const std::string& path) { ReadDuck(item, path, file, problems, map); });
  return map;
}

}  // namespace content::maps
