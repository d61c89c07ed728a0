/*
 * Assembles the delivery scene from code: game managers, touch input, sounds, cameras, screens and
 * a fill light. BuildDeliveryScene makes the managers first, under one root, then calls the
 * helpers, whose objects stand outside that root. The parts are tied together by setting
 * references on the components, such as the follow camera on the camera manager and the puzzle
 * offer on the UI manager. Data assets and car templates are looked up by key, so they have to be
 * registered before the scene is built.
 */
#include "content/scenes/delivery_scene.h"

#include <string>

#include "content/assets/data_assets.h"
#include "content/maps/map_layers.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/scenes/screens/level_screens.h"
#include "content/templates/traffic.h"
#include "content/ui/screen_builders.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world/world.h"
#include "engine/extras/vcam/camera_brain.h"
#include "engine/extras/vcam/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/ui/ui.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_camera_manager.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/sounds/delivery_sound.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/delivery/vehicle/unused_manager.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/foundation/authoring.h"
#include "game/levels/screens/hud/puzzle_hiders.h"
#include "game/levels/screens/end_game_ui.h"
#include "game/puzzles/shared/puzzle_ui.h"

namespace content {

using namespace engine;

namespace {

using game::authoring::Child;
using ui::ButtonObject;
using ui::Label;
using ui::Stretch;

// The camera the player sees through; the live virtual camera drives it.
void BuildCameras() {
  GameObject* main = GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  auto* camera = main->AddComponent<Camera>();
  camera->SetFieldOfView(55);
  camera->SetNearClipPlane(0.3f);
  camera->SetFarClipPlane(300);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f, 1));
  main->AddComponent<CameraBrain>();
  main->AddComponent<AudioListener>();
  // Just a starting pose; once a virtual camera is live, the brain moves this camera.
  main->transform()->SetPositionAndRotation({20, 25, -15}, Quaternion::Euler(50, 0, 0));

  GameObject* cameras = GameObject::Create("DeliveryCameraManager");
  auto* manager = cameras->AddComponent<game::DeliveryCameraManager>();
  // Behind and above the vehicle, turning with its heading only, so swipes don't sway the view.
  auto* follow = Child(cameras->transform(), "VehicleFollowCam")->AddComponent<VirtualCamera>();
  // Starts at the manager's live priority, so the follow view is the one in charge from the
  // beginning.
  follow->SetPriority(game::DeliveryCameraManager::kLivePriority);
  follow->SetBinding(FollowBinding::LockToTargetWithWorldUp);
  // Equal height and distance put the camera 45 degrees above the vehicle, about 12.7 units away.
  follow->SetFollowOffset({0, 9, -9});
  follow->SetPositionDamping(0.3f);
  follow->SetRotationDamping(0.2f);
  // The same angle as the main camera's own, so the view doesn't zoom when the brain takes over;
  // change the two together.
  follow->lens().fieldOfView = 55;
  manager->vehicleFollowCam = follow;
}

void BuildInputAndSound() {
  auto* input = GameObject::Create("MovementDriver")->AddComponent<game::MovementDriver>();
  // The three markers are empty objects that give the driver transforms to work with; they have no
  // parent, so no other object's movement shifts them.
  input->touchGO = GameObject::Create("TouchMarker")->transform();
  input->followGO = GameObject::Create("FollowMarker")->transform();
  input->dragGO = GameObject::Create("DragMarker")->transform();
  input->timeToMaxSpeed = 2;
  input->timeToStop = 1;
  input->TiengPhanh = AudioClip::Create("brake", 0.5f);

  GameObject* soundGO = GameObject::Create("DeliverySound");
  auto* sound = soundGO->AddComponent<game::DeliverySound>();
  auto* engineSource = Child(soundGO->transform(), "EngineSource")->AddComponent<AudioSource>();
  // Looping but silent at load: the source has to be started by code, and here it has no clip yet.
  // The clips go to the sound component instead.
  engineSource->SetPlayOnAwake(false);
  engineSource->SetLoop(true);
  sound->TiengDongCoSource = engineSource;
  sound->TiengDongCoLoop = AudioClip::Create("engine_idle", 1.0f);
  sound->TiengPoLoop = AudioClip::Create("engine_drive", 2.0f);
  sound->TiengDriff = AudioClip::Create("drift", 0.8f);
  sound->TiengDamXe = AudioClip::Create("crash", 1.0f);
}

// The puzzle offer and the level screens; the offer and the win screen are hidden until the run
// opens them.
void BuildScreens() {
  GameObject* canvasGO = ui::ScreenCanvas("DeliveryCanvas", 10);

  GameObject* managerGO = GameObject::Create("DeliveryUIManager", canvasGO->transform());
  auto* uiManager = managerGO->AddComponent<game::DeliveryUIManager>();

  // The offer is drawn with the puzzles' painted pictures: an image without a sprite draws nothing.
  auto* dim = CreateUIObject<Image>("PuzzleDim", canvasGO->transform());
  dim->SetSprite(puzzles::pictures::Plain());
  dim->SetColor(Color(0, 0, 0, 0.6f));
  Stretch(dim->gameObject());
  dim->SetEnabled(false);

  // Sized for the portrait reference screen.
  auto* panel = ui::Panel("PuzzlePopup", canvasGO->transform(), {0, 0}, {500, 560}, Color::white());
  panel->SetSprite(puzzles::pictures::Panel());
  GameObject* offer = panel->gameObject();
  auto* puzzle = offer->AddComponent<game::PuzzleUI>();
  // The popup is the very object that carries this component, so while the offer is hidden the
  // component is inactive too and has to be opened from outside, through the UI manager's
  // reference.
  puzzle->popup = offer;
  puzzle->puzzleDimBG = dim;
  // Centred at -25 and 360 wide, the title spans x -205 to 155; the close button, 70 wide at 205,
  // begins at 170.
  puzzle->popupTitleText = Label("Title", offer->transform(), {-25, 210}, {360, 70}, 36);  // clear of the close button
  puzzle->contentText = Label("Content", offer->transform(), {0, 30}, {440, 260}, 30);
  // With centres at -115 and 115 and a width of 210, the two buttons leave a gap of 20 between
  // them and 30 to each side of the 500-wide panel.
  puzzle->adBttn = ButtonObject("AdButton", offer->transform(), {-115, -205}, "Skip (ad)", {210, 84});
  puzzle->okBttn = ButtonObject("OkButton", offer->transform(), {115, -205}, "Play", {210, 84});
  puzzle->closeBttn = ButtonObject("CloseButton", offer->transform(), {205, 235}, "X", {70, 70});
  puzzle->puzzleCash = 2000;
  const struct {
    GameObject* button;
    const char* face;
    Color color;
  } faces[] = {{puzzle->adBttn.get(), "offer_ad", Color(0.96f, 0.58f, 0.15f, 1)},
               {puzzle->okBttn.get(), "offer_ok", Color(0.25f, 0.7f, 0.35f, 1)},
               {puzzle->closeBttn.get(), "offer_close", Color(0.85f, 0.3f, 0.25f, 1)}};
  for (const auto& f : faces) {
    auto* face = f.button->GetComponent<Image>();
    face->SetSprite(puzzles::pictures::Button(f.face, f.color));
    // The colour is already painted into the sprite, so the image's tint is set to white to leave
    // it unchanged.
    face->SetColor(Color::white());
    // A button without a "Caption" child is left as it is rather than failing.
    if (Transform* caption = f.button->transform()->Find("Caption")) {
      caption->GetComponent<Text>()->alignment = TextAnchor::MiddleCenter;
    }
  }
  puzzle->popupTitleText->alignment = TextAnchor::MiddleCenter;
  puzzle->adBttn->GetComponent<Button>()->onClick.Add([puzzle] { puzzle->_RewardAd(); }, puzzle);
  puzzle->okBttn->GetComponent<Button>()->onClick.Add([puzzle] { puzzle->_LoadPuzzleScene(); }, puzzle);
  puzzle->closeBttn->GetComponent<Button>()->onClick.Add([puzzle] { puzzle->_CloseButton(); }, puzzle);
  // Hidden last, once its parts exist and the buttons are wired.
  offer->SetActive(false);

  uiManager->puzzleUI = puzzle;
  // The win screen with the other level screens, each of those on a canvas of its own.
  uiManager->endGameUI = BuildLevelScreens(canvasGO->transform());
}

}  // namespace

void BuildDeliveryScene(Scene&) {
  // Managers the puzzle hide-away switches off live under one root, so that coming back
  // re-enables the controller (its OnEnable is the return from a puzzle).
  GameObject* root = GameObject::Create("DeliveryManagers");
  // Sits on the root itself, while the other managers are its children.
  root->AddComponent<game::DeliverToPuzzleController>();
  auto* controller = Child(root->transform(), "DeliveryController")->AddComponent<game::DeliveryController>();
  controller->deliveryDataTransferObj = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  controller->moneyDisplayDataObj = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  Child(root->transform(), "DeliveryMapManager")->AddComponent<game::DeliveryMapManager>();
  Child(root->transform(), "VehiclesManager")->AddComponent<game::VehiclesManager>();
  Child(root->transform(), "UnusedManager")->AddComponent<game::UnusedManager>();
  auto* traffic = Child(root->transform(), "VehicleTrapsManager")->AddComponent<game::VehicleTrapsManager>();
  traffic->spawnLimit = 5;
  // Tied to the limit, so there is a pooled car for each one allowed out: 5 and 5. Raising the
  // limit raises the pool with it.
  traffic->poolSize = traffic->spawnLimit;
  traffic->spawnDelay = 3;
  // A car's length and the gap its sensor keeps: a car put out closer would stand inside another.
  traffic->entryClearance = 4;
  // Cars and their sensors ignore the map's layers, and below cars ignore cars and sensors ignore
  // sensors. The pair of car and sensor is left alone, so a sensor can still notice another car.
  for (int layer : {maps::kRoadLayer, maps::kGroundLayer, maps::kSceneryLayer}) {
    Physics::IgnoreLayerCollision(kTrafficLayer, layer);
    Physics::IgnoreLayerCollision(kTrafficSensorLayer, layer);
  }
  Physics::IgnoreLayerCollision(kTrafficLayer, kTrafficLayer);
  Physics::IgnoreLayerCollision(kTrafficSensorLayer, kTrafficSensorLayer);
  for (const TrafficCarSpec& spec : kTrafficCars) {
    // A car whose template isn't registered is skipped, so the spawner's list may be shorter than
    // kTrafficCars.
    if (const Template* car = World::current()->templates().Find(TrafficCarTemplateName(spec.vehicleID))) traffic->vehicleTrapPrefabs.emplace_back(car);
  }

  BuildInputAndSound();
  BuildCameras();
  BuildScreens();

  // A soft fill from the camera's side; the map's own sun is the key light.
  GameObject* fill = GameObject::Create("FillLight");
  fill->transform()->SetRotation(Quaternion::Euler(30, 200, 0));
  auto* light = fill->AddComponent<Light>();
  light->SetType(LightType::Directional);
  // Kept weak so that it lifts the shadows without competing with the sun.
  light->SetIntensity(0.3f);
}

}  // namespace content
