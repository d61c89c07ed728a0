/*
 * Runs a few of the game's developer components outside the game, one function per subcommand. The
 * functions follow one path: check the arguments, create a ToolWorld, build objects in it, step it
 * or call the component directly, then print what the component left in its fields or in the log.
 * Arguments are checked before the ToolWorld exists, so a usage error costs no world setup. The
 * ToolWorld has to come before the first GameObject, because its constructor makes its World the
 * current one.
 */
#include "tools/dev_tool/commands.h"

#include <cstdio>
#include <string>

#include "content/maps/map_loader.h"
#include "content/maps/map_problem.h"
#include "content/maps/map_scene.h"
#include "engine/physics/character_joint.h"
#include "game/delivery/devtools/bezier_curve.h"
#include "game/delivery/devtools/copy_ragdoll.h"
#include "game/delivery/devtools/dev_log.h"
#include "game/delivery/devtools/test_left_right.h"
#include "game/delivery/devtools/test_move_dist.h"
#include "game/delivery/devtools/test_spline_preview.h"
#include "game/delivery/road/way_detector.h"
#include "tools/dev_tool/arguments.h"
#include "tools/dev_tool/tool_world.h"

namespace dev_tool {

using namespace engine;

namespace {

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

GameObject* At(const std::string& name, Vector3 position) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  return go;
}

// The value after an option at args[i], moving i past it.
std::string_view OptionValue(const Args& args, size_t& i) {
  if (i + 1 >= args.size()) throw UsageError{std::string(args[i]) + " needs a value"};
  // The caller's index ends on the value, so its own ++i goes on to the argument after it: with
  // "--points" at i = 3 the value is args[4] and the loop resumes at 5. The next argument is taken
  // whatever it looks like, even if it is another option.
  return args[++i];
}

}  // namespace

int Bezier(const Args& args) {
  std::vector<Vector3> points;
  int count = 20;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--points") {
      count = Count(OptionValue(args, i), "--points", 0);
    } else {
      // Whatever is not "--points" is read as a point, so a mistyped option is reported as a bad
      // control point. The label counts from 1, as a user would.
      points.push_back(Point(args[i], "control point " + std::to_string(points.size() + 1)));
    }
  }
  if (points.size() != 3) throw UsageError{"bezier takes three control points"};
  ToolWorld tool;
  auto* curve = GameObject::Create("curve")->AddComponent<game::Bezier_Curve>();
  // The curve's inputs have to be in place before tool.Step() runs the component; its vertices are
  // read from lineRenderer after that frame.
  curve->start = At("start", points[0]);
  curve->middle = At("middle", points[1]);
  curve->end = At("end", points[2]);
  curve->numberOfPoints = count;
  tool.Step();
  for (const Vector3& p : curve->lineRenderer->positions()) Print(game::DevLog::Point(p));
  return 0;
}

// Drives the component by direct calls, without stepping the World. The order matters: rootFrom
// and getRootRagdoll are set before _GetRootRagdoll, and rootTo before _CopyRagdoll. The result is
// read from toRigidbodies, where an empty list means nothing was copied and gives status 1.
int CopyRagdoll(const Args& args) {
  if (args.size() != 2) throw UsageError{"copy-ragdoll takes two template names"};
  ToolWorld tool;
  GameObject* roots[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Template* tmpl = tool.world().templates().Find(args[static_cast<size_t>(i)]);
    if (!tmpl) {
      // A string_view need not end in a zero byte, so it is printed with an explicit length, which
      // %.*s takes as an int.
      std::fprintf(stderr, "ks_dev_tool: no template \"%.*s\"\n", static_cast<int>(args[static_cast<size_t>(i)].size()),
                   args[static_cast<size_t>(i)].data());
      return 1;
    }
    roots[i] = GameObject::Instantiate(tmpl);
  }
  auto* copier = GameObject::Create("CopyRagdoll")->AddComponent<game::CopyRagdoll>();
  copier->rootFrom = roots[0]->transform();
  copier->getRootRagdoll = true;
  copier->_GetRootRagdoll();
  copier->rootTo = roots[1]->transform();
  copier->_CopyRagdoll();
  if (copier->toRigidbodies.empty()) {
    std::fprintf(stderr, "ks_dev_tool: no bone of \"%s\" is named like a body of \"%s\"\n", roots[1]->name().c_str(),
                 roots[0]->name().c_str());
    return 1;
  }
  for (const Ref<Rigidbody>& body : copier->toRigidbodies) {
    std::string line = "bone " + body->gameObject()->name();
    if (const auto* joint = body->gameObject()->GetComponent<CharacterJoint>()) {
      // A joint linked to no body prints "none", while a bone without a CharacterJoint prints its
      // name alone.
      line += " joint -> " + (joint->connectedBody() ? joint->connectedBody()->gameObject()->name() : std::string("none"));
    }
    Print(line);
  }
  // The World's log is not echoed, so the component's messages would go unseen unless they were
  // picked out of the captured lines here.
  for (const std::string& warning : tool.Lines("CopyRagdoll:")) Print(warning);
  return 0;
}

int SplinePreview(const Args& args) {
  if (args.size() < 2 || args.size() > 3) throw UsageError{"spline-preview takes a map, a lane id and a path"};
  const std::string_view path = args.size() == 3 ? args[2] : "straight";
  // Checked before the map is loaded, so a bad path word is a usage error (status 2), while a lane
  // that lacks a valid path gives status 1 further down.
  if (path != "straight" && path != "left" && path != "right") {
    throw UsageError{"the path is straight, left or right, not '" + std::string(path) + "'"};
  }
  ToolWorld tool;
  content::maps::MapDesc desc;
  try {
    desc = content::maps::LoadEmbeddedMap(args[0]);
  } catch (const content::maps::MapError& error) {
    // Caught here because main handles UsageError only; a map that can't be loaded is status 1,
    // not a usage error.
    std::fprintf(stderr, "ks_dev_tool: %s\n", error.what());
    return 1;
  }
  content::maps::BuildMapScene(desc);
  const game::WayDetector* lane = nullptr;
  for (const game::WayDetector* entry : GameObject::FindObjectsOfType<game::WayDetector>()) {
    // The loop runs to the end, so if several entries share the id, the last one found is used.
    if (entry->wayID == args[1]) lane = entry;
  }
  if (!lane) {
    std::fprintf(stderr, "ks_dev_tool: map \"%.*s\" has no lane \"%.*s\"\n", static_cast<int>(args[0].size()),
                 args[0].data(), static_cast<int>(args[1].size()), args[1].data());
    return 1;
  }
  const std::string name = path == "straight" ? "Straight" : path == "left" ? "TurnLeft" : "TurnRight";
  BezierSpline* spline = nullptr;
  // Splines are told apart by the name of their object, so both lists are searched for it: "left"
  // looks for "TurnLeft". Empty references in the lists are skipped.
  for (const auto* list : {&lane->straightBeziers, &lane->turnBeziers}) {
    for (const Ref<BezierSpline>& candidate : *list) {
      if (candidate && candidate->gameObject()->name() == name) spline = candidate.get();
    }
  }
  if (!spline) {
    std::fprintf(stderr, "ks_dev_tool: lane \"%s\" has no %.*s path\n", lane->wayID.c_str(),
                 static_cast<int>(path.size()), path.data());
    return 1;
  }
  auto* preview = GameObject::Create("preview")->AddComponent<game::TestSplinePreview>();
  preview->spline = spline;
  tool.Step();
  for (const Vector3& p : preview->moveList) Print(game::DevLog::Point(p));
  return 0;
}

int MoveDist(const Args& args) {
  float time = 1, speed = 10;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--time") {
      time = Number(OptionValue(args, i), "--time");
      // Number has already refused NaN and infinity. The upper bound also keeps the frame count
      // below within reason: 3600 / 0.02 is about 180000 frames.
      if (time <= 0 || time > 3600) throw UsageError{"--time takes seconds above 0, up to 3600"};
    } else if (args[i] == "--speed") {
      speed = Number(OptionValue(args, i), "--speed");
    } else {
      throw UsageError{"move-dist takes --time and --speed, not '" + std::string(args[i]) + "'"};
    }
  }
  ToolWorld tool;
  auto* mover = GameObject::Create("mover")->AddComponent<game::TestCaculateMoveDistOverTime>();
  mover->timeCount = time;
  mover->speed = speed;
  // One fixed step a frame, and one frame more for the start.
  const int frames = static_cast<int>(time / ToolWorld::kStep) + 3;
  // Stops at the first frame after which the result is in the log. The frame count is only a
  // ceiling, 50 + 3 = 53 for the default time of 1, so the loop ends even if the line never
  // appears.
  for (int i = 0; i < frames && tool.Lines("caculate DIst = ").empty(); ++i) tool.Step();
  for (const std::string& line : tool.Lines("caculate DIst = ")) Print(line);
  return 0;
}

int LeftRight(const Args& args) {
  if (args.size() < 3) throw UsageError{"left-right takes three points or more"};
  std::vector<Vector3> points;
  for (std::string_view arg : args) points.push_back(Point(arg, "point " + std::to_string(points.size() + 1)));
  ToolWorld tool;
  auto* sorter = GameObject::Create("sorter")->AddComponent<game::Test_LeftRight>();
  // Objects are named by argument position, object1 for the first point, so the names printed at
  // the end lead back to the arguments.
  for (size_t i = 0; i < points.size(); ++i) sorter->objects.emplace_back(At("object" + std::to_string(i + 1), points[i]));
  tool.Step();
  for (const std::string& line : tool.Lines("_pos = ")) Print(line);
  Print("front " + sorter->frontGo->name());
  Print("left " + sorter->leftGo->name());
  Print("right " + sorter->rightGo->name());
  return 0;
}

}  // namespace dev_tool
