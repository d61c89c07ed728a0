/*
 * Builds a scene where the developer tools can be tried by hand, each with the small set of
 * objects it needs. The build functions don't depend on each other's objects; they share just the
 * block layer and the Paint helper. Blocks come from two places, the Block function for the
 * starting ground and a registered template for those added by clicking, and both must carry the
 * same parts. RegisterDevTestTemplates therefore has to run before the scene is built, since the
 * builder loads that template by name.
 */
#include "content/scenes/dev_tests_scene.h"

#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/delivery/devtools/bezier_curve.h"
#include "game/delivery/devtools/copy_ragdoll.h"
#include "game/delivery/devtools/fps_display.h"
#include "game/delivery/devtools/test_build_script.h"
#include "game/delivery/devtools/test_left_right.h"
#include "game/delivery/devtools/test_move_dist.h"
#include "game/delivery/devtools/test_presentation_toggles.h"
#include "game/delivery/devtools/test_spline_preview.h"
#include "game/foundation/authoring.h"

namespace content {

using namespace engine;
using game::authoring::Child;
using game::authoring::Paint;

namespace {

// Keys for the one-shot fields, in place of ticking them by hand: 1 swaps the skin, 2 switches
// the smoke between idle and moving.
class DevTestKeys : public Behaviour {
 public:
  Ref<game::TestChangeSkinnedMesh> skin;
  Ref<game::TestVehicleSmoke> smoke;

 protected:
  void Update() override {
    // GetKeyDown is true just in the frame the key goes down, so holding it asks for one swap. The
    // reference is tested first, so an unset tool ignores its key.
    if (skin && Input::GetKeyDown(KeyCode::Alpha1)) skin->change = true;
    // Flips the flag, so pressing again switches back.
    if (smoke && Input::GetKeyDown(KeyCode::Alpha2)) smoke->move = !smoke->move;
  }
};

GameObject* Block(const std::string& name, Vector3 at, const MaterialPtr& look) {
  GameObject* go = Primitives::CreateObject(PrimitiveType::Cube, name);
  go->transform()->SetLocalPosition(at);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(look);
  go->AddComponent<BoxCollider>();
  go->AddComponent<game::TestBuildBlock>();
  // The builder's mask holds just this layer, so a block left on another layer couldn't be built
  // on.
  go->SetLayer(kDevBlockLayer);
  return go;
}

void BuildCameraAndLight() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f, 1));
  // High and behind the origin, tilted 30 degrees down, so the tools laid out around it are in
  // view.
  cam->transform()->SetPositionAndRotation({0, 7, -12}, Quaternion::Euler(30, 0, 0));
  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
}

void BuildBlocks() {
  GameObject* builder = GameObject::Create("BlockBuilder");
  auto* script = builder->AddComponent<game::TestBuildScript>();
  script->layerMask = LayerMask::Of({kDevBlockLayer});
  // Found by name among the registered templates, so the name must match the one used at
  // registration.
  script->blockGO = Resources::Load(kDevTestBlockTemplate);
  // A checkered 3 x 3 ground, so each block's cell shows.
  const MaterialPtr light = Paint("DevGroundLight", Color(0.62f, 0.64f, 0.68f, 1));
  const MaterialPtr dark = Paint("DevGroundDark", Color(0.42f, 0.44f, 0.48f, 1));
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      // For negative sums the remainder is -1, not 1, so the test is against 0: (-1, 0) gives -1
      // and is dark, (-1, -1) gives 0 and is light. Corners and centre come out light, the other
      // four dark.
      Block("Ground", {static_cast<float>(x), 0, static_cast<float>(z)}, (x + z) % 2 == 0 ? light : dark);
    }
  }
}

void BuildSplineAndCurve() {
  GameObject* splineGO = GameObject::Create("PreviewSpline");
  auto* spline = splineGO->AddComponent<BezierSpline>();
  // Raised to 0.1 so that the curve doesn't lie in the plane y = 0.
  spline->SetPoints({BezierPoint::Smooth({-5, 0.1f, -3}, {1, 0, 1}), BezierPoint::Smooth({-3, 0.1f, 2}, {1, 0, 1})});
  splineGO->AddComponent<game::TestSplinePreview>()->spline = spline;

  GameObject* curveGO = GameObject::Create("BezierCurve");
  auto* curve = curveGO->AddComponent<game::Bezier_Curve>();
  // Three empty markers shape the curve: the ends at height 1, the middle at 5. They are children,
  // so moving the curve object carries them along.
  curve->start = Child(curveGO->transform(), "Start", {-4, 1, 3});
  curve->middle = Child(curveGO->transform(), "Middle", {0, 5, 3});
  curve->end = Child(curveGO->transform(), "End", {4, 1, 3});
  curve->color = Color(0.9f, 0.2f, 0.2f, 1);
  curve->width = 0.2f;
  curve->lineRendererMat = Paint("DevCurve", Color::white());
}

void BuildMoverAndLooks() {
  GameObject* mover = Primitives::CreateObject(PrimitiveType::Cube, "ForwardMover");
  mover->transform()->SetPosition({4, 0.5f, -4});
  mover->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  mover->GetComponent<MeshRenderer>()->SetSharedMaterial(Paint("DevMover", Color(0.2f, 0.6f, 0.3f, 1)));
  mover->AddComponent<game::TestCaculateMoveDistOverTime>();

  GameObject* looks = GameObject::Create("Looks");
  // Makes one look: a child with a skinned renderer, a primitive mesh and a material named after
  // it, such as "DevSkinFrom". Different shapes and colours make a swap easy to see.
  auto skinned = [&](const char* name, Vector3 at, PrimitiveType shape, Color color) {
    GameObject* go = Child(looks->transform(), name, at);
    auto* renderer = go->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(Primitives::Create(shape));
    renderer->SetSharedMaterial(Paint(std::string("Dev") + name, color));
    return renderer;
  };
  auto* swap = looks->AddComponent<game::TestChangeSkinnedMesh>();
  swap->from = skinned("SkinFrom", {3, 0.5f, 0}, PrimitiveType::Cube, Color(0.95f, 0.8f, 0.2f, 1));
  swap->to = skinned("SkinTo", {4.5f, 0.5f, 0}, PrimitiveType::Sphere, Color(0.3f, 0.4f, 0.9f, 1));

  auto* smoke = looks->AddComponent<game::TestVehicleSmoke>();
  auto system = [&](const char* name, Vector3 at, bool playing) {
    auto* ps = Child(looks->transform(), name, at)->AddComponent<ParticleSystem>();
    // Decides which smoke runs at the start: the idle one plays by itself, the moving one waits.
    ps->main().playOnAwake = playing;
    return ps;
  };
  smoke->idleSmoke = system("IdleSmoke", {-3, 0.5f, -1}, true);
  smoke->moveSmoke = system("MoveSmoke", {-3, 0.5f, 0}, false);

  auto* keys = GameObject::Create("DevTestKeys")->AddComponent<DevTestKeys>();
  // The keys object holds references to the two tools, so it is made after them.
  keys->skin = swap;
  keys->smoke = smoke;
}

void BuildLeftRight() {
  GameObject* sorter = GameObject::Create("LeftRight");
  sorter->transform()->SetPosition({0, 0, 6});
  auto* leftRight = sorter->AddComponent<game::Test_LeftRight>();
  // The names say where each object lies as seen from the sorter, which faces +z: negative x is
  // left and positive x is right, so a wrong answer is easy to spot.
  for (const auto& [name, at] : {std::pair{"Front", Vector3(0, 0, 5)}, std::pair{"Left", Vector3(-2, 0, 1)},
                                 std::pair{"Right", Vector3(3, 0, 1)}}) {
    leftRight->objects.emplace_back(Child(sorter->transform(), name, at));
  }
}

// Two small skeletons of the same bone names: the copy gives the second one the first's bodies,
// colliders and joints.
void BuildRagdolls() {
  auto skeleton = [](const char* name, Vector3 at, bool withBodies) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    GameObject* hips = Child(root->transform(), "Hips", {0, 1, 0});
    // Offsets are from the parent bone, so the hips, spine and head stand at heights 1, 1.4 and
    // 1.8.
    GameObject* spine = Child(hips->transform(), "Spine", {0, 0.4f, 0});
    GameObject* head = Child(spine->transform(), "Head", {0, 0.4f, 0});
    if (withBodies) {
      Rigidbody* previous = nullptr;
      for (GameObject* bone : {hips, spine, head}) {
        // Kinematic bodies aren't pulled by gravity, so the skeleton holds its pose.
        Rigidbody* body = game::authoring::KinematicBody(bone);
        auto* capsule = bone->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.15f);
        capsule->SetHeight(0.4f);
        // The hips have no previous body and get no joint; the spine is joined to the hips and the
        // head to the spine, which makes three bodies and two joints.
        if (previous) bone->AddComponent<CharacterJoint>()->SetConnectedBody(previous);
        previous = body;
      }
    }
    return root;
  };
  GameObject* from = skeleton("RagdollFrom", {-6, 0, 4}, true);
  // Left without bodies, so whatever physics parts it has later came from the copy.
  GameObject* to = skeleton("RagdollTo", {6, 0, 4}, false);
  auto* copier = GameObject::Create("CopyRagdoll")->AddComponent<game::CopyRagdoll>();
  copier->rootFrom = from->transform();
  copier->rootTo = to->transform();
  copier->getRootRagdoll = true;
  // Called directly while building, after both roots are set, rather than left to the flag above.
  copier->_GetRootRagdoll();
  copier->copy = true;  // runs in the first frame
}

}  // namespace

void RegisterDevTestTemplates(TemplateStore& templates) {
  // Gives the same collider, block component and layer as Block, so a block placed by a click can
  // itself be built on. It differs in its orange material, which sets added blocks apart from the
  // grey ground.
  templates.Register(kDevTestBlockTemplate, [](GameObject& root) {
    root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube());
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(Paint("DevBlock", Color(0.95f, 0.55f, 0.2f, 1)));
    root.AddComponent<BoxCollider>();
    root.AddComponent<game::TestBuildBlock>();
    root.SetLayer(kDevBlockLayer);
  });
}

void BuildDevTestsScene(Scene&) {
  BuildCameraAndLight();
  BuildBlocks();
  BuildSplineAndCurve();
  BuildMoverAndLooks();
  BuildLeftRight();
  BuildRagdolls();
  // These tools need no references set here, so they share one object.
  GameObject* tools = GameObject::Create("DevTools");
  tools->AddComponent<game::FPSDisplay>();
  tools->AddComponent<game::MoveAnyWhereCar>();
}

}  // namespace content
